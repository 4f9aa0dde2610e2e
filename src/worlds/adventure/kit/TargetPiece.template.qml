import QtQuick
import Varnel
import "../pieces"

Piece {
    Drawing {
        objectName: "target"
        art: "kit/target"
        Node.pivot: Qt.point(0.5, 0.5)
        BoxCollider { isTrigger: true }
        TargetScript {}
    }
}
