import QtQuick
import Varnel

Piece {
    z: -1
    Node.tag: "obstaculo"
    CircleCollider { radius: 0.8; offset: Qt.point(0, 0.3); isTrigger: true }
    Drawing { art: "pieces/saw"; at: Qt.point(0, 0.3); Node.pivot: Qt.point(0.5, 0.5); Spinning {} }
}
