import QtQuick
import Varnel
import Varnel.Theme

// Tells the pupil of a take that neither the device nor the school could keep.
Item {
    Node.active: false

    Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; size: 40; name: "sd_card_alert"; color: Theme.wrong }
    BodyText { x: 76; width: parent.width - x - 22; height: parent.height; size: Theme.smallSize; color: Theme.wrong }
}
