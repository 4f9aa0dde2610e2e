import QtQuick
import Varnel
import Varnel.Theme

// The stage-selection panel. The stage manager unlocks the thumbnails.
Dialog {
    id: choice
    property ScriptGeralAdv manager
    property var thumbnails: [first, second, third, ending]

    component Thumbnail: Pressable {
        id: thumbnail
        property int number
        property string title

        objectName: "miniatura" + number
        width: 240
        height: 256
        enabled: number === 0
        opacity: 1
        Picture {
            objectName: "face"
            source: (thumbnail.number === 0 ? "Imagens/miniaturaFaseA" : "Imagens/miniaturaTrancadaFaseA") + thumbnail.number
        }
        Heading { y: 184; width: 240; text: thumbnail.text; size: 28; color: thumbnail.enabled ? Theme.blue : Theme.softInk }
        Heading { y: 222; width: 240; text: thumbnail.title; size: 22; color: Theme.softInk }
    }

    cardWidth: 1094
    Heading {
        width: parent.width
        size: Theme.titleSize
        text: "Select your adventure"
    }
    Row {
        spacing: 18
        Thumbnail {
            id: first
            number: 0
            onClicked: choice.manager.clickNovoAdventure(1)
            text: "Stage 1"
            title: "Green Hills"
        }
        Thumbnail {
            id: second
            number: 1
            onClicked: choice.manager.clickNovoAdventure(2)
            text: "Stage 2"
            title: "Sunset Harbor"
        }
        Thumbnail {
            id: third
            number: 2
            onClicked: choice.manager.clickNovoAdventure(3)
            text: "Stage 3"
            title: "Clockwork City"
        }
        Thumbnail {
            id: ending
            number: 3
            onClicked: choice.manager.abreVideoFinal()
            text: "The End"
            title: "Watch the video"
        }
    }
    CornerButton { objectName: "btFechaSelecionaAdv"; parent: choice.card; onClicked: choice.manager.fechaTelaSelecionaAdv() }
}
