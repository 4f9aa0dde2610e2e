import QtQuick
import Varnel

Piece {
    Block { extent: Qt.size(1.5, 1.5) }
    Drawing { art: "pieces/crate" }
}
