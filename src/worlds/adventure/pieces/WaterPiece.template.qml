import QtQuick
import Varnel

Piece {
    id: pool
    property real length

    z: -1
    Pattern { art: "pieces/water"; y: -0.2 * pool.unit; width: water.width; height: water.height }
    // The same again, over the swimmer.
    Pattern {
        id: water
        parent: pool.Node.scene.foreground
        art: "pieces/water"
        x: pool.x
        y: pool.y - 0.2 * pool.unit
        width: pool.length * pool.unit
        height: 2.8 * pool.unit
    }
    // A swimmer stays at the depth at which the feet met this area: with the head above water.
    Item {
        Node.layer: "water"
        Area { bounds: Qt.rect(0, -2.6, pool.length, 1.9) }
    }
}
