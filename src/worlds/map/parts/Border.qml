import QtQuick
import Varnel

// The way from the screen before into screen `number`, with an arrow for each direction.
Item {
    id: border

    required property int number
    required property int currentScreen
    required property point at
    // A unit step in the forward direction.
    required property point heading
    // The arrow invites the child on only once nothing is in the way.
    property bool isWayClear: true

    readonly property size half: heading.x ? Qt.size(0.9, 4) : Qt.size(2.6, 0.9)

    component Arrow: Picture {
        required property int way

        Node.position: Qt.point(border.at.x - way * border.heading.x * 0.45, border.at.y - way * border.heading.y * 0.45)
        Node.rotation: Math.atan2(way * border.heading.y, way * border.heading.x) * 180 / Math.PI
        source: "map/props/arrow"
    }

    Zone {
        objectName: "Limite_" + border.number
        edges: [border.at.x - border.half.width, border.at.x + border.half.width,
                border.at.y - border.half.height, border.at.y + border.half.height]
    }

    Arrow {
        id: forward
        objectName: "forward"
        way: 1
        visible: border.currentScreen === border.number - 1 && border.isWayClear
        Pulse on scale { running: forward.visible }
    }

    Arrow {
        objectName: "backward"
        way: -1
        visible: border.currentScreen === border.number
        width: 60
        height: 60
        recolor: ({ "#FFC531": "#FFFDF7", "#C98A00": "#BCCBE0" })
    }
}
