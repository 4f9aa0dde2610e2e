import QtQuick
import Varnel

Piece {
    id: ledge

    Block { at: Qt.point(2, -0.5); extent: Qt.size(4, 0.5) }
    Drawing { art: ledge.scenery + "/ledge"; at: Qt.point(2, -1.1) }
}
