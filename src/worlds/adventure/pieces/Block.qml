import QtQuick
import Varnel

// Something to stand on. Its pivot is the middle of its base.
Item {
    id: block
    property point at
    property size extent

    Node.position: at
    Node.layer: "ground"
    BoxCollider { size: block.extent; offset: Qt.point(0, block.extent.height / 2) }
}
