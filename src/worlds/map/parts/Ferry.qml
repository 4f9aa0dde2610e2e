import QtQuick
import Varnel

// The alligator in the river, and the figures that jump over it.
Item {
    id: ferry

    required property Item character
    property alias jacare: jacare

    component Jumper: Picture {
        Node.pivot: Qt.point(0.5, 0.05)
        source: "map/child/jump"
    }

    Zone { objectName: "JacareBoca"; edges: [20.3, 25.3, 2, 4.6] }

    Picture {
        objectName: "ClicadoJ"
        Node.position: Qt.point(22.8, 3.8)
        source: "map/alligator/body"

        Picture { id: head; source: "map/alligator/head" }
        Picture { id: mouth; source: "map/alligator/mouth"; Node.active: false }
        BoxCollider { isTrigger: true }

        Jacare {
            id: jacare
            cabeca: head
            bocaAberta: mouth
            personagem: ferry.character
            personasFantasma: [leftGhost, rightGhost]
            personagensAnima: [leftJumper, rightJumper]
            mao: hand
        }
    }

    Jumper { id: leftGhost; Node.position: Qt.point(21.2, 4.6); opacity: 0.45 }
    Jumper { id: rightGhost; Node.position: Qt.point(24.8, 4.6); Node.scale: Qt.point(-1, 1); opacity: 0.45 }
    Jumper { id: leftJumper }
    Jumper { id: rightJumper; Node.scale: Qt.point(-1, 1) }
    TapHint { id: hand; Node.position: Qt.point(23.2, 3.3) }
}
