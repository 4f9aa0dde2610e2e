import QtQuick
import Varnel

Item {
    Node.tag: "obstaculo"
    Body { gravityScale: 0; freezeRotation: true; figure: ball }
    CircleCollider { radius: 0.28; isTrigger: true }
    Drawing { id: ball; art: "pieces/cannonball"; Node.pivot: Qt.point(0.5, 0.5) }
}
