import QtQuick
import Varnel

Piece {
    z: -1
    Node.tag: "checkpoint"
    // Too tall to jump over.
    Area { bounds: Qt.rect(0, 0, 1, 12) }
    Drawing { art: "pieces/checkpoint"; at: Qt.point(2, 0) }
    Item { Node.position: Qt.point(1.2, 3.6); Confetti {} }
}
