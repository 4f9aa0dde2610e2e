import QtQuick
import Varnel

Piece {
    z: 2
    Estrela { brilho: "Sparkle" }
    CircleCollider { radius: 0.7; isTrigger: true }
    Drawing {
        art: "pieces/star"
        at: Qt.point(0, -0.6)
        Danca { espera: 1; temPulinho: false }
    }
}
