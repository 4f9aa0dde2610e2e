import QtQuick
import Varnel
import Varnel.Theme

Scene {
    Backdrop {}

    TitleBar {
        id: titleBar
        backButton.objectName: "btVoltar"
        onBack: controller.Volta()

        Dialogo { textos: ["Videoaulas", "Video lessons", "Videoclases"] }
    }

    Item {
        anchors { top: titleBar.bottom; bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: 1200

        Picture { y: parent.height * 0.44 - height / 2; width: 360; height: 300; source: "menu/modules/videos" }

        ScrollArea {
            id: list
            anchors { fill: parent; leftMargin: 380 }

            Item {
                id: rows
                Node.pivot: Qt.point(0.5, 1)
                width: parent.width - 20

                Item { id: firstRow; Node.position: Qt.point(0, -28) }
            }
        }
    }

    Theater {
        id: theater
        objectName: "VideoP"
        Node.active: false
        onClosed: controller.FechaVideo()
    }

    Dialog {
        id: error

        Picture { width: parent.width; height: 170; fit: Picture.Contain; source: "menu/offline" }

        BodyText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: 26

            Dialogo {
                textos: ["Não foi possível carregar. Verifique sua internet e tente novamente.",
                         "We couldn't load this. Check your internet connection and try again.",
                         "No fue posible cargar. Revisa tu conexión a internet e inténtalo de nuevo."]
            }
        }

        BigButton {
            objectName: "btFechaErro"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "OK"
            onClicked: controller.dismissError()
        }
    }

    Item {
        objectName: "Controle"

        ControleMenuVideo {
            id: controller
            listView: list
            conteudo: rows
            l0: firstRow
            gOLesson: "GOLesson"
            gOPainel: "GOPainel"
            gOThumbs: "GOThumbs"
            videoP: theater.player
            load: theater.loading
            telaErro: error
        }
    }
}
