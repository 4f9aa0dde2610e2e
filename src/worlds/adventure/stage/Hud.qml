import QtQuick
import Varnel
import Varnel.Theme

Item {
    id: hud
    property alias level: level.label
    property alias clock: clock.label
    property alias best: best.label
    property alias runButton: runButton
    property alias banner: banner
    property Player player

    anchors.fill: parent

    Badge { id: level; x: 104; y: 22; width: 210; iconName: "flag"; iconColor: Theme.right }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        spacing: 16
        Badge { id: clock; width: 150; iconName: "timer"; text: "130" }
        Badge { width: 170; picture: "adventure/pieces/star"; text: "0/30"; label.objectName: "numEstrelaTXT" }
    }
    Badge { id: best; x: parent.width - 104 - width; y: 22; width: 150; picture: "adventure/hud/trophy"; text: "0" }

    PadButton {
        id: runButton
        anchors { left: parent.left; bottom: parent.bottom }
        picture: "adventure/hud/run"
        onPressed: hud.player.paraOuCorrePlayer()
    }
    PadButton {
        objectName: "btPulo"
        anchors { right: parent.right; bottom: parent.bottom }
        picture: "adventure/hud/jump"
        onPressed: hud.player.clickPulo()
    }

    Card {
        id: banner
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -150 }
        width: 280
        height: 124
        radius: 62
        color: Theme.gold
        Node.active: false
        Heading { anchors.centerIn: parent; size: 84; text: "GO!" }
        PopIn {}
    }
}
