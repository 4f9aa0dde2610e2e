import QtQuick
import QtQuick.Shapes

// The share `fillAmount` of a disc, clockwise from the top.
Shape {
    id: slice

    property color color
    property real fillAmount

    width: 320
    height: 320

    ShapePath {
        fillColor: slice.color
        strokeColor: "white"
        strokeWidth: 3
        startX: slice.width / 2
        startY: slice.height / 2

        PathAngleArc {
            moveToStart: false
            centerX: slice.width / 2
            centerY: slice.height / 2
            radiusX: centerX
            radiusY: centerY
            startAngle: -90
            sweepAngle: 360 * slice.fillAmount
        }

        PathLine { x: slice.width / 2; y: slice.height / 2 }
    }
}
