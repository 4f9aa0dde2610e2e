import QtQuick
import Varnel

Piece {
    Block { extent: Qt.size(1.5, 1.5) }
    Sprite { art: "pieces/crate" }
}
