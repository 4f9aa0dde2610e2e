import QtQuick
import Varnel
import Varnel.Theme

Scrim {
    id: side

    required property ControleMenu control
    required property Badge badge
    property alias menu: menu
    property alias body: body
    property alias closeButton: closeButton
    property alias audioButton: audioButton

    signal dismissed()

    Node.active: false
    onClicked: dismissed()

    component Entry: Pressable {
        id: entry

        property alias textos: translation.textos
        property alias iconName: icon.name
        property color color

        width: parent.width
        height: 92

        Box { anchors.fill: parent; radius: 28; color: Theme.mist }

        Box {
            x: 14
            y: 14
            width: 64
            height: 64
            radius: 32
            color: entry.color

            Icon { id: icon; anchors.centerIn: parent; size: 38; color: "white" }
        }

        Heading {
            anchors { fill: parent; leftMargin: 96; rightMargin: 16 }
            text: entry.text
            size: 30
            horizontalAlignment: Text.AlignLeft
        }

        Dialogo { id: translation }
    }

    Item {
        id: menu
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 440

        Rectangle {
            id: body
            Node.pivot: Qt.point(1, 0.5)
            Node.scale: Qt.point(0, 1)
            anchors.fill: parent
            color: Theme.paper

            Blocker {}
            Heading { x: 32; y: 36; text: "Menu"; size: Theme.titleSize; Dialogo { textos: ["Menu", "Menu", "Menú"] } }

            Column {
                anchors { fill: parent; margins: 28; topMargin: 132 }
                spacing: 18

                Entry {
                    objectName: "btnRanking"
                    textos: ["Ranking", "Ranking", "Ranking"]
                    iconName: "emoji_events"
                    color: "#B86A00"
                    onClicked: side.control.VaiDoRank()
                }

                Entry {
                    objectName: "btnMensagens"
                    textos: ["Mensagens", "Messages", "Mensajes"]
                    iconName: "mail"
                    color: Theme.blue
                    onClicked: side.control.AbreMensagens()

                    Badge { visible: side.badge.visible; label.text: side.badge.label.text }
                }

                Entry {
                    objectName: "btnRelatorio"
                    textos: ["Relatório", "Report", "Informe"]
                    iconName: "bar_chart"
                    color: Theme.teal
                    onClicked: side.control.AbreRelatorio()
                }

                Entry {
                    id: audioButton
                    textos: ["Áudios do livro", "Book audio", "Audios del libro"]
                    iconName: "headset"
                    color: Theme.purple
                    onClicked: side.control.ChamaPlayer()
                }

                Entry {
                    objectName: "btnConfiguracoes"
                    textos: ["Configurações", "Settings", "Ajustes"]
                    iconName: "settings"
                    color: Theme.softInk
                    onClicked: side.control.openSettings()
                }
            }
        }

        RoundButton {
            id: closeButton
            Node.scale: Qt.point(0, 0)
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            size: 76
            iconName: "close"
            onClicked: side.dismissed()
        }
    }
}
