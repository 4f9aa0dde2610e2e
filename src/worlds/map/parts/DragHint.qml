import QtQuick
import Varnel

// A hand that keeps carrying a faint copy of a prop to its target.
Item {
    id: hint

    property point from
    property point to
    property alias source: copy.source
    property real progress

    Node.position: Qt.point(from.x + (to.x - from.x) * progress, from.y + (to.y - from.y) * progress)

    Picture { id: copy; anchors.centerIn: parent; opacity: 0.6 }
    Picture { x: -37; source: "map/props/hand" }

    SequentialAnimation on progress {
        running: hint.visible
        loops: Animation.Infinite
        PropertyAction { value: 0 }
        PauseAnimation { duration: 700 }
        NumberAnimation { from: 0; to: 1; duration: 1300; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 500 }
    }
}
