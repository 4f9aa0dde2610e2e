import QtQuick
import Varnel

// It hops from when the character comes within `wake` of it.
Piece {
    id: hopper
    property real wake: 20

    Wakes { reach: hopper.wake }
    Drawing {
        art: "pieces/hopper"
        Node.tag: "obstaculo"
        Danca { enabled: false; tipoAnimacao: "EaseOutBack" }
        CircleCollider { radius: 0.38; offset: Qt.point(0, 0.45); isTrigger: true }
    }
}
