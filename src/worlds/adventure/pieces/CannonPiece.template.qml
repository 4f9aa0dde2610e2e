import QtQuick
import Varnel

// It fires from when the character comes within `wake` of it: the wake line enables its Canhao.
Piece {
    id: cannon
    property real wake: 20

    Wakes { reach: cannon.wake }
    Canhao { enabled: false; tiro: "Cannonball"; explosao: "MuzzleFlash"; posiTiro: breech; posiExplosao: muzzle }
    // Tall, so that a jump does not count as leaving it.
    Area { bounds: Qt.rect(-20, -3, 21, 16) }
    Earshot {}
    AudioSource { clip: "Sons/Efeitos/cannon"; volume: 0 }

    Item { id: breech; Node.position: Qt.point(-0.3, 0.76) }
    Block { extent: Qt.size(1.9, 1.2) }
    Drawing { art: "pieces/cannon" }
    Item { id: muzzle; Node.position: Qt.point(-1.2, 0.76) }
}
