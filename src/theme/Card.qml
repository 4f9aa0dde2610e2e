import QtQuick

// A sheet of paper with a soft shadow, for whatever must be read.
Item {
    id: card

    property color color: Theme.paper
    property int radius: Theme.radius + 12

    Box { y: 8; width: card.width; height: card.height; radius: card.radius; color: Qt.alpha(Theme.ink, 0.16) }

    // The rim sets pale paper apart from the clouds behind it.
    Box {
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border { width: card.color.hslLightness > 0.9 ? 2 : 0; color: Theme.rim }
    }
}
