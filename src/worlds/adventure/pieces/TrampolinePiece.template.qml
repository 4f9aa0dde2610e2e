import QtQuick
import Varnel

Piece {
    id: trampoline
    property real bounce: 1

    z: 1
    Area { bounds: Qt.rect(-2, -0.6, 4, 0.6); isTrigger: false; bounciness: trampoline.bounce }
    Trampolim { audiosource: boing; mola: spring; baseTrampolim: pad }
    AudioSource { id: boing; clip: "Sons/Efeitos/bounce" }
    Item {
        Node.position: Qt.point(0, -0.6)
        Drawing { id: spring; art: "pieces/spring" }
        Drawing { id: pad; art: "pieces/trampoline"; at: Qt.point(0, 0.42); Node.pivot: Qt.point(0.5, 0.2) }
    }
}
