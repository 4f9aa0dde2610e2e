import QtQuick
import Varnel
import Varnel.Theme

// Veils one card while the school answers, and leaves the way back free.
Blocker {
    Node.active: false

    Box { anchors.fill: parent; radius: Theme.radius + 12; color: Qt.alpha(Theme.paper, 0.75) }
    Spinner { anchors.centerIn: parent }
}
