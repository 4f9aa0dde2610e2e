import QtQuick
import Varnel
import Varnel.Theme

// The top of the book menu: the user's avatar and experience, and the side menu's button.
Item {
    id: hud

    property alias base: base
    property alias face: face
    property alias name: name
    property alias points: points
    property alias pointsCaption: pointsCaption
    property alias bar: bar
    property alias menuButton: menuButton
    property alias badge: badge
    property alias soundOffSign: soundOffSign

    signal avatarClicked()
    signal menuClicked()

    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 16 }
    height: 96

    Pressable {
        id: base
        Node.scale: Qt.point(0, 0)
        width: 400
        height: 96
        onClicked: hud.avatarClicked()

        Card { anchors { fill: parent; margins: 6; leftMargin: 20 } radius: 28 }

        Box {
            width: 96
            height: 96
            radius: 48
            color: Theme.mist
            border { width: 5; color: Theme.gold }

            Picture { id: face; raw: true; anchors { fill: parent; margins: 4 } }
        }

        Heading { id: name; x: 108; y: 12; width: 270; size: 26; horizontalAlignment: Text.AlignLeft }

        Box {
            x: 108
            y: 56
            width: 268 - figures.width - 10
            height: 16
            radius: 8
            color: Theme.disabled

            Box {
                id: bar
                Node.pivot: Qt.point(0, 0.5)
                Node.scale: Qt.point(0, 1)
                anchors.fill: parent
                radius: 8
                color: Theme.gold
            }
        }

        Row {
            id: figures
            x: 376 - width
            y: 51
            spacing: 5

            Heading { id: points; size: Theme.smallSize }
            Heading { id: pointsCaption; text: "XP"; size: Theme.smallSize; color: Theme.softInk }
        }
    }

    Box {
        id: soundOffSign
        Node.active: false
        anchors { right: menuButton.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 52
        height: 52
        radius: 26
        color: Qt.alpha(Theme.ink, 0.75)

        Icon { anchors.centerIn: parent; name: "volume_off"; color: "white" }
    }

    RoundButton {
        id: menuButton
        Node.scale: Qt.point(0, 0)
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        size: 76
        iconName: "menu"
        onClicked: hud.menuClicked()

        Badge { id: badge; Node.active: false }
    }
}
