import QtQuick

// Takes every press over its parent's area, so that nothing beneath it reacts.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
