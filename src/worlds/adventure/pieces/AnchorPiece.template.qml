import QtQuick
import Varnel

// An anchor on a rope, dragged to and fro by a balloon.
TimedPiece {
    id: piece

    Item {
        Corda { whatTheRopeIsConnectedTo: balloon; whatIsHangingFromTheRope: anchor }
        LineDrawer { color: "#B98652" }
        Drawing {
            id: anchor
            art: "pieces/anchor"
            Node.pivot: Qt.point(0.5, 0.88)
            Node.tag: "obstaculo"
            CircleCollider { radius: 0.5; offset: Qt.point(0, -0.85); isTrigger: true }
        }
    }
    Drawing {
        id: balloon
        art: "pieces/balloon"
        at: Qt.point(-1.2, 9)
        Pistao {
            enabled: false
            posicao {
                ativo: true; destino: Qt.point(1.2, 9); tipo: "EaseInOutSine"
                tempo: piece.seconds; espera: piece.delay; numLoop: -1; yoyo: true
            }
        }
    }
}
