import QtQuick
import Varnel
import Varnel.Theme

// At the top of every screen, over its title, while the device refuses to store what the pupil
// does. It takes no taps, so nothing under it stops working, and it is kept low enough to clear
// the cards and trophies that screens raise below their top bar.
Item {
    anchors.fill: parent

    Card {
        id: panel
        objectName: "storageNotice"
        Node.active: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
        // As wide as its words, and clear of the way back on the left and of what screens keep on
        // the right.
        width: Math.min(parent.width - 2 * 140, 10 + badge.width + 12 + Math.max(title.implicitWidth, message.implicitWidth) + 24)
        height: words.height + 2 * 6
        radius: height / 2

        Box {
            id: badge
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            width: 38
            height: 38
            radius: 19
            color: Theme.wrong
            Icon { anchors.centerIn: parent; name: "sd_card_alert"; size: 24; color: "white" }
        }

        Column {
            id: words
            anchors { left: badge.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 24 }

            Heading { id: title; width: parent.width; size: 18; horizontalAlignment: Text.AlignLeft }
            BodyText { id: message; width: parent.width; size: 15; color: Theme.softInk }
        }
    }

    StorageNotice { panel: panel; title: title; message: message }
}
