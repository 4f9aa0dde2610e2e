import QtQuick
import Varnel
import "../pieces"

Piece {
    Drawing {
        objectName: "goal"
        art: "kit/goal"
        Area { bounds: Qt.rect(-0.5, 0, 1, 2) }
        Goal { color: "#FFC531" }
    }
}
