import QtQuick
import Varnel
import Varnel.Theme

// Keeps answers out between two questions, and says how the last one went.
Blocker {
    id: overlay

    property string verdict: "right"
    property alias badge: badge
    readonly property var look: ({
        right: { text: "That's right!", icon: "check_circle", color: Theme.right },
        wrong: { text: "Not this time.", icon: "cancel", color: Theme.wrong },
        late: { text: "Time's up!", icon: "timer_off", color: Theme.wrong }
    })[verdict]

    Node.active: false
    // A focus ring left on a button would follow it through the next shuffle.
    onVisibleChanged: visible && forceActiveFocus()

    Box {
        id: badge
        anchors.centerIn: parent
        width: 320
        height: 72
        radius: height / 2
        color: overlay.look.color
        border { width: 4; color: "white" }

        NumberAnimation on scale { running: overlay.visible; from: 0.6; to: 1; duration: 220; easing.type: Easing.OutBack }

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon { name: overlay.look.icon; size: 40; color: "white" }
            Heading { height: 40; text: overlay.look.text; color: "white" }
        }
    }
}
