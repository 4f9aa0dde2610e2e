import QtQuick
import Varnel
import "../pieces"

// A ledge to hang on.
Piece {
    id: grip

    Area { bounds: Qt.rect(-0.4, -0.3, 0.4, 0.3) }
    LedgeHang { playerPosition: stance; mainCamera: grip.Node.scene.follower }
    Item { id: stance; Node.position: Qt.point(-0.2, -1.9) }
    Block { at: Qt.point(0, -2.1); extent: Qt.size(1, 0.2) }
    Drawing { art: "pieces/roller"; at: Qt.point(0.3, -0.4) }
}
