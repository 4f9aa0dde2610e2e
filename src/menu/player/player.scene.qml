import QtQuick
import Varnel
import Varnel.Theme

Scene {
    Backdrop {}

    TitleBar {
        id: titleBar
        text: controller.title
        backButton.objectName: "btVoltar"
        onBack: controller.Volta()
    }

    DownloadPanel { id: download; Node.active: false; anchors.centerIn: parent; onDismissed: controller.clicouOK() }

    Item {
        id: lists
        Node.active: false
        anchors { fill: parent; topMargin: titleBar.height }

        Item {
            id: listPanel
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1160
            height: parent.height

            Picture { y: parent.height * 0.44 - height / 2; width: 384; height: 320; source: "menu/modules/audio" }

            ScrollArea {
                id: scroller
                anchors { fill: parent; leftMargin: 400 }

                Item { id: entries; width: parent.width - 20 }
            }
        }

        NowPlaying {
            id: playing
            Node.active: false
            anchors { centerIn: parent; verticalCenterOffset: -16 }
            controller: controller
        }
    }

    Item {
        objectName: "ControlePlayer"

        TrackPlayer {
            id: controller
            painelDow: download
            imgBarra: download.bar
            botao: download.button
            txtErro: download.message

            painelPlayer: lists
            painelPastas: listPanel
            listView: scroller
            listaScroll: entries
            itemListaPlayer: "ItemListaPlayer"

            painelToca: playing
            sliderTempo: playing.slider
            animador: playing.equalizer
            loadingSign: playing.loadingSign
            textoLivro: playing.bookTitle
            textoAudio: playing.trackName
            textoTempo: [playing.elapsed, playing.total]
            btPlay: playing.playButton
            btRep: playing.repeatButton
            imagensPlayEPause: ["play_arrow", "pause"]
            imagensRepetir: ["repeat_one", "repeat"]
        }

        // After the player, which must see a track reach its end before the source stops it.
        AudioSource {}
    }

    Item { Camera {} RemoveCameraSeNecessario {} }
}
