import QtQuick
import Varnel

Piece {
    id: ground
    property real length
    property bool leftEdge: false
    property bool rightEdge: false
    // One pixel more, so that no gap opens between neighbours.
    readonly property real span: Math.round(length * unit) + (rightEdge ? 0 : 1)

    // Only the top counts as ground: a character that sinks through it cannot jump out again.
    Block { at: Qt.point(ground.length / 2, -0.3); extent: Qt.size(ground.length, 0.3) }
    Area { bounds: Qt.rect(0, -14 - ground.at.y, ground.length, ground.at.y + 13.9); isTrigger: false }

    Pattern {
        art: ground.scenery + "/soil"
        width: ground.span
        height: ground.depth
        shift: Qt.point(ground.x, ground.y)
    }
    Pattern {
        art: ground.scenery + "/turf"
        y: -0.2 * ground.unit
        width: ground.span
        height: 1.1 * ground.unit
        shift: Qt.point(ground.x, 0)
    }
    Drawing { visible: ground.leftEdge; art: ground.scenery + "/corner"; at: Qt.point(0.15, -0.9) }
    Drawing {
        visible: ground.rightEdge
        art: ground.scenery + "/corner"
        at: Qt.point(ground.length - 0.15, -0.9)
        Node.scale: Qt.point(-1, 1)
    }
}
