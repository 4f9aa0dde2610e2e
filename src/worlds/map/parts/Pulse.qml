import QtQuick

// Draws the eye: Pulse on scale {}
SequentialAnimation {
    loops: Animation.Infinite

    NumberAnimation { from: 1; to: 1.14; duration: 550; easing.type: Easing.InOutSine }
    NumberAnimation { from: 1.14; to: 1; duration: 550; easing.type: Easing.InOutSine }
}
