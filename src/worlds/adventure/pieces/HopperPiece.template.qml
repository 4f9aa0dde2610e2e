import QtQuick
import Varnel

Piece {
    Drawing {
        art: "pieces/hopper"
        Node.tag: "obstaculo"
        Danca { tipoAnimacao: "EaseOutBack" }
        CircleCollider { radius: 0.38; offset: Qt.point(0, 0.45); isTrigger: true }
    }
}
