import QtQuick
import Varnel
import Varnel.Theme

// Tells the pupil that the Lab is still at work while the buttons are locked and nothing sounds:
// a slow download, or the rest of a dialogue's turn after Stop.
Item {
    id: notice

    required property bool isSilent
    readonly property bool isWaiting: isSilent && !enabled
    readonly property bool isShown: isWaiting && patience === 0
    // Runs out as the wait lasts, so that the short gaps between two sounds show nothing.
    property real patience: 1

    Node.tag: "botoesAudio" // The lock disables it along with the buttons.

    NumberAnimation on patience { from: 1; to: 0; duration: 800; running: notice.isWaiting }

    Row {
        visible: notice.isShown
        anchors.centerIn: parent
        spacing: 16

        Spinner { width: 44; height: 44 }
        Heading { height: 44; size: 26; color: Theme.teal; text: "One moment..." }
    }
}
