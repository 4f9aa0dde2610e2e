import QtQuick
import Varnel

// The chest that opens when every activity of the book is passed.
Picture {
    id: treasure

    property alias closed: closed
    property alias opening: opening

    signal tapped()

    source: closed.visible || opening.visible ? "" : "map/props/chest_open"
    width: 176
    height: 160
    Node.tag: "obstaculo"

    BoxCollider { size: Qt.size(2.2, 0.6); offset: Qt.point(0, -0.8); takesTaps: false }

    Picture {
        id: closed
        objectName: "Cadeado"
        source: "map/props/chest"

        Picture { id: padlock; x: 44; y: 44; transformOrigin: Item.Top; source: "map/props/padlock" }
        MouseArea { anchors.fill: parent; onClicked: { rattle.restart(); treasure.tapped() } }

        SequentialAnimation {
            id: rattle
            NumberAnimation { target: padlock; property: "rotation"; to: 18; duration: 90 }
            NumberAnimation { target: padlock; property: "rotation"; to: 0; duration: 700; easing.type: Easing.OutElastic }
        }
    }

    Item {
        id: opening

        property real progress

        objectName: "CadeadoAbrindo"
        anchors.fill: parent
        Node.active: false

        Picture { anchors.centerIn: parent; source: "map/rays"; scale: opening.progress; rotation: opening.progress * 90 }
        Picture { source: opening.progress > 0.3 ? "map/props/chest_open" : "map/props/chest" }

        Picture {
            x: 44
            y: 44 + 110 * opening.progress * opening.progress
            opacity: Math.min(1, 4 * (1 - opening.progress))
            source: opening.progress > 0 ? "map/props/padlock_open" : "map/props/padlock"
        }

        SequentialAnimation on progress {
            running: opening.visible
            PauseAnimation { duration: 1200 }
            NumberAnimation { from: 0; to: 1; duration: 2000 }
        }
    }
}
