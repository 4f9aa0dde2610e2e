import QtQuick
import Varnel

Piece {
    id: river
    property real length

    z: -1
    Rectangle { y: 2.7 * river.unit; width: surface.width; height: river.depth; color: Node.scene.riverBedColor }
    Pattern {
        id: surface
        art: river.scenery + "/river"
        y: -0.2 * river.unit
        width: river.length * river.unit + 1
        height: 3 * river.unit
    }
    Item {
        Rio {}
        Area { bounds: Qt.rect(0, -1.8, river.length, 1) }
    }
}
