import QtQuick
import Varnel

Piece {
    z: -1
    Node.tag: "finalFaseAdventure"
    // Low and long: a character that jumps through the arch lands before it is stopped.
    Area { bounds: Qt.rect(0.3, 0, 12, 0.1) }
    CompletouAdv { particula: confetti }
    Drawing { art: "pieces/finish" }
    AudioSource { id: fanfare; clip: "Sons/Efeitos/win" }
    Item {
        id: confetti
        Node.active: false
        Node.position: Qt.point(0, 4.6)
        onVisibleChanged: if (visible) fanfare.play()
        Confetti { rate: 12; playOnEnable: true }
    }
}
