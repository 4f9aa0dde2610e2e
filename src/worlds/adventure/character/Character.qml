import QtQuick
import Varnel
import "../pieces"

// The pupil's character. Lengths are those of its rig; the controller enlarges it to 1.4 times.
Item {
    property alias controller: controller

    objectName: "Player"
    Node.tag: "Player"
    Node.position: Qt.point(0, 0.02)

    // With a jump force of 10 for one step, it leaves the ground at 13.3 units a second.
    Body { mass: 0.015; gravityScale: 3; freezeRotation: true; figure: figure }
    // The round toe rolls over small steps. The flat heel, with the ground probe under it, keeps
    // the character from slipping off an edge and allows a jump a moment after passing one.
    CircleCollider { radius: 0.3; offset: Qt.point(0, 0.3); friction: 0 }
    BoxCollider { size: Qt.size(0.43, 1.4); offset: Qt.point(-0.107, 0.73); friction: 0 }
    Item { id: heel; Node.position: Qt.point(-0.27, 0.015) }
    Item { id: chest; Node.position: Qt.point(0, 0.8) }
    Item { id: knee; Node.position: Qt.point(-0.15, 0.35) }

    SkeletonAnimation { id: skeleton; rig: "adventure/character"; startWith: "idle"; figure: figure }
    AudioSource { id: voice; clip: "Sons/Efeitos/jump" }
    AudioSource { id: cry; clip: "Sons/Efeitos/hurt" }
    Item { id: figure }
    Drawing {
        id: hit
        art: "pieces/pow"
        at: Qt.point(0.45, 1.1)
        Node.scale: Qt.point(0.7, 0.7)
        Node.active: false
        onVisibleChanged: if (visible) cry.play()
    }

    Player {
        id: controller
        groundCheck: heel
        wallCheck: chest
        ladderCheck: knee
        audioSource: voice
        somCheckPoint: "Sons/Efeitos/checkpoint"
        materialAvatar: skeleton
        btCorrer: "adventure/hud/run"
        btParar: "adventure/hud/stop"
        pow: hit
    }
}
