import QtQuick
import Varnel

// A hand that keeps tapping the place where it stands.
Item {
    id: hint

    Picture {
        x: -37
        source: "map/props/hand"

        SequentialAnimation on y {
            running: hint.visible
            loops: Animation.Infinite
            NumberAnimation { from: 28; to: 0; duration: 450; easing.type: Easing.InQuad }
            PauseAnimation { duration: 150 }
            NumberAnimation { from: 0; to: 28; duration: 450; easing.type: Easing.OutQuad }
        }
    }
}
