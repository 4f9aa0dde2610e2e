import QtQuick
import Varnel

TimedPiece {
    id: hammer

    z: -1
    Drawing {
        art: "pieces/hammer"
        at: Qt.point(0, 0.66)
        Node.pivot: Qt.point(0.5, 0.025)
        Node.tag: "obstaculo"
        Area { bounds: Qt.rect(-0.9, 3, 1.8, 1) }
        Martelo {
            enabled: false
            rotacao {
                ativo: true; destino: 84; tipo: "EaseInCubic"
                tempo: hammer.seconds; espera: hammer.delay; numLoop: -1; yoyo: true
            }
        }
    }
    Drawing { art: "pieces/hinge" }
}
