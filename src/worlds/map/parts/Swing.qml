import QtQuick
import Varnel

// The gorge and the rope over it. The rope waits on the character's side.
Item {
    id: swing

    required property int side
    property bool wasRidden: false

    component Rope: Picture {
        x: -width / 2
        transformOrigin: Item.Top
        source: "map/props/rope"
    }

    Zone { objectName: "Queda"; edges: [11.6, 15.6, 19, 23] }

    Item {
        Node.position: Qt.point(13.6, 28.4)
        Rope { visible: !rider.visible; rotation: swing.side === 1 ? 37 : -37 }
    }

    Zone {
        objectName: "FalsoBalanco"
        edges: [10.5, 16.7, 22.8, 26.8]

        Item {
            id: rider
            objectName: "Sprite"
            Node.active: false
            Node.position: Qt.point(0, 3.6)
            onVisibleChanged: swing.wasRidden = swing.wasRidden || visible

            Rope {
                NumberAnimation on rotation { running: rider.visible; from: 37; to: -44; duration: 1000; easing.type: Easing.InOutSine }
                Picture { x: -44; y: 196; source: "map/child/swing" }
            }
        }
    }

    TapHint { objectName: "swingHint"; visible: swing.side === 1 && !swing.wasRidden; Node.position: Qt.point(10.8, 24.3) }
}
