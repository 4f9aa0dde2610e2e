import QtQuick
import Varnel

Piece {
    id: ladder
    property real rise

    z: 1
    Node.layer: "ladder"
    Area { bounds: Qt.rect(-0.3, 0, 0.3, ladder.rise) }
    Pattern {
        art: "pieces/ladder"
        x: -0.7 * ladder.unit
        y: -height
        width: 0.8 * ladder.unit
        height: (ladder.rise + 0.5) * ladder.unit
    }
}
