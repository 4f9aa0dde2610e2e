import QtQuick

// A rounded Rectangle that stays smooth at any window size. The software renderer makes a corner
// at its nominal size and then stretches it, so this one is laid out in the window's own pixels.
Item {
    id: box

    component Pen: QtObject {
        property real width: 0
        property color color: Theme.ink
    }

    property alias color: shape.color
    property alias gradient: shape.gradient
    property real radius: 0
    readonly property Pen border: Pen {}

    Rectangle {
        id: shape

        readonly property bool isLook: true // Not one of the box's children, as code counts them.

        z: -1
        width: Math.round(box.width * Theme.zoom)
        height: Math.round(box.height * Theme.zoom)
        radius: box.radius * Theme.zoom
        border { width: Math.round(box.border.width * Theme.zoom); color: box.border.color }
        scale: 1 / Theme.zoom
        transformOrigin: Item.TopLeft
    }
}
