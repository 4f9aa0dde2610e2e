import QtQuick
import Varnel
import Varnel.Theme

Card {
    id: panel

    property alias bar: bar
    property alias button: button
    property alias message: message
    readonly property bool isDone: button.visible && button.text === "OK"
    readonly property bool hasFailed: button.visible && !isDone

    signal dismissed()

    width: 720
    height: 500

    Column {
        anchors { fill: parent; margins: 40; topMargin: 24 }
        spacing: 14

        Picture {
            width: parent.width
            height: 170
            fit: Picture.Contain
            source: panel.hasFailed ? "menu/offline" : "menu/modules/audio"
        }

        Heading {
            width: parent.width
            text: panel.isDone ? "Tudo pronto!" : panel.hasFailed ? "Não foi possível baixar" : "Baixando os áudios…"
        }

        Bar { id: bar; width: parent.width; color: panel.isDone ? Theme.right : Theme.gold }

        BodyText {
            id: message
            width: parent.width
            height: 76
            horizontalAlignment: Text.AlignHCenter
            color: panel.hasFailed ? Theme.wrong : Theme.softInk
            text: "Os áudios ficam guardados neste aparelho, para você ouvir mesmo sem internet."
        }
    }

    Spinner { visible: !button.visible; anchors.centerIn: button; width: 60; height: 60 }

    BigButton {
        id: button
        Node.active: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 240
        color: panel.isDone ? Theme.right : Theme.blue
        onClicked: panel.dismissed()
    }
}
