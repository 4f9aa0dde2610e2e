import QtQuick
import Varnel

TimedPiece {
    id: pendulum

    z: -1
    Drawing { art: "pieces/gantry" }
    Drawing {
        art: "pieces/pendulum"
        at: Qt.point(0, 6.4)
        Node.pivot: Qt.point(0.5, 1)
        Node.tag: "obstaculo"
        CircleCollider { radius: 0.6; offset: Qt.point(0, -4.3); isTrigger: true }
        Pendulo {
            enabled: false
            rotacao {
                ativo: true; doEstadoAtual: false; inicio: -55; tipo: "EaseInOutSine"
                tempo: pendulum.seconds; espera: pendulum.delay; numLoop: -1; yoyo: true
            }
        }
    }
}
