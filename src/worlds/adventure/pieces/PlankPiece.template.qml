import QtQuick
import Varnel

TimedPiece {
    id: trapdoor
    property real rest: 2

    z: 1
    Drawing {
        art: "pieces/plank"
        at: Qt.point(-0.28, -0.3)
        Node.pivot: Qt.point(0.965, 0.5)
        Node.layer: "ground"
        Body { kind: Body.Kinematic }
        Area { bounds: Qt.rect(-7.72, -0.2, 8, 0.5); isTrigger: false }
        Prancha { enabled: false; rotacao { ativo: true; tempo: trapdoor.seconds; espera: trapdoor.rest; tipo: "EaseInOutQuad" } }
    }
}
