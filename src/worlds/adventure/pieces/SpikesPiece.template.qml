import QtQuick
import Varnel

Piece {
    Node.tag: "obstaculo"
    Area { bounds: Qt.rect(-0.55, 0, 1.1, 0.6) }
    Drawing { art: "pieces/spikes" }
}
