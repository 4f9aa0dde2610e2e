import QtQuick
import Varnel

// The wheel leaves one chute, rolls into the other and is put back, out of sight. It sets off
// when the character comes within `wake` of the chute into which it rolls.
Piece {
    id: track
    property real length
    property real wake: 20

    Wakes { reach: track.wake }

    Item {
        Node.position: Qt.point(track.length, 0.55)
        Node.tag: "obstaculo"
        Roda { enabled: false; speed: 4.5 }
        Body { gravityScale: 0; freezeRotation: true; figure: rim }
        CircleCollider { radius: 0.45; isTrigger: true }
        Drawing { id: rim; art: "pieces/wheel"; Node.pivot: Qt.point(0.5, 0.5); Spinning {} }
    }
    Item {
        Node.tag: "colisor"
        Area { bounds: Qt.rect(-0.8, 0.2, 0.35, 0.7) }
    }
    Repeater {
        model: [0, track.length]
        Block {
            required property real modelData
            at: Qt.point(modelData, 0)
            extent: Qt.size(1.8, 1.6)
            Drawing { art: "pieces/chute" }
        }
    }
}
