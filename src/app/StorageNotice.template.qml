import QtQuick
import Varnel
import Varnel.Theme

// At the top of every screen, over its title, while the device refuses to store what the pupil
// does. It takes no taps, so nothing under it stops working.
Item {
    anchors.fill: parent

    Card {
        id: panel
        objectName: "storageNotice"
        Node.active: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        // As wide as its words, and clear of the way back on the left and of what screens keep on
        // the right.
        width: Math.min(parent.width - 2 * 140, 14 + badge.width + 16 + Math.max(title.implicitWidth, message.implicitWidth) + 32)
        height: words.height + 2 * 14
        radius: height / 2

        Box {
            id: badge
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            width: 52
            height: 52
            radius: 26
            color: Theme.wrong
            Icon { anchors.centerIn: parent; name: "sd_card_alert"; size: 32; color: "white" }
        }

        Column {
            id: words
            anchors { left: badge.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 32 }

            Heading { id: title; width: parent.width; size: 22; horizontalAlignment: Text.AlignLeft }
            BodyText { id: message; width: parent.width; size: 18; color: Theme.softInk }
        }
    }

    StorageNotice { panel: panel; title: title; message: message }
}
