import QtQuick
import Varnel

// An unseen box that the character walks into, by its edges in map units.
Item {
    id: zone

    // Left, right, bottom, top.
    required property var edges
    property bool isSolid: false

    Node.position: Qt.point((edges[0] + edges[1]) / 2, (edges[2] + edges[3]) / 2)

    BoxCollider {
        size: Qt.size(zone.edges[1] - zone.edges[0], zone.edges[3] - zone.edges[2])
        isTrigger: !zone.isSolid
        takesTaps: false
    }
}
