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
    // How far the crossing reaches into the screen before and into the screen after, in map units.
    // Where the trail goes through a belt of forest, the crossing reaches out of it on both sides,
    // so that the walk to an arrow ends on open ground and never grazes the trees.
    property real before: 0.9
    property real after: 0.9

    // Half the width of the crossing.
    property real across: heading.x ? 4 : 2.6
    // Each arrow sits just inside the crossing, on its own screen.
    readonly property real arrowInset: 0.45

    component Arrow: Picture {
        required property int way
        readonly property real reach: way > 0 ? border.before : border.after

        Node.position: Qt.point(border.at.x - way * border.heading.x * (reach - border.arrowInset),
                                border.at.y - way * border.heading.y * (reach - border.arrowInset))
        Node.rotation: Math.atan2(way * border.heading.y, way * border.heading.x) * 180 / Math.PI
        source: "map/props/arrow"
    }

    Zone {
        readonly property point from: Qt.point(border.at.x - border.heading.x * border.before,
                                               border.at.y - border.heading.y * border.before)
        readonly property point to: Qt.point(border.at.x + border.heading.x * border.after,
                                             border.at.y + border.heading.y * border.after)

        objectName: "Limite_" + border.number
        edges: border.heading.x
               ? [Math.min(from.x, to.x), Math.max(from.x, to.x), border.at.y - border.across, border.at.y + border.across]
               : [border.at.x - border.across, border.at.x + border.across, Math.min(from.y, to.y), Math.max(from.y, to.y)]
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
