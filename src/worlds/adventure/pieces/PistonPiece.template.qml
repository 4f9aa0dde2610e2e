import QtQuick
import Varnel

TimedPiece {
    id: piston

    z: -1
    Drawing {
        art: "pieces/piston"
        at: Qt.point(0, 3.4)
        Node.tag: "obstaculo"
        Area { bounds: Qt.rect(-0.9, 0.15, 1.8, 1.1) }
        Pistao {
            enabled: false
            posicao {
                ativo: true; destino: Qt.point(0, 0); tipo: "EaseInCubic"
                tempo: piston.seconds; espera: piston.delay; numLoop: -1; yoyo: true
            }
        }
    }
    Drawing { art: "pieces/press" }
}
