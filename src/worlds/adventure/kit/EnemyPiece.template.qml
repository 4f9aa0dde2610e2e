import QtQuick
import Varnel
import "../pieces"

Piece {
    id: patrol
    property real length

    Item { id: left }
    Item { id: right; Node.position: Qt.point(patrol.length, 0) }
    Item {
        objectName: "enemy"
        Body { gravityScale: 0; freezeRotation: true; figure: figure }
        Area { bounds: Qt.rect(-0.4, 0.1, 0.8, 1) }
        SkeletonAnimation { rig: "adventure/kit/robot"; skin: "adventure/kit/robot"; startWith: "walk2"; figure: figure }
        Enemy { pointA: left; pointB: right }
        Item { id: figure }
    }
}
