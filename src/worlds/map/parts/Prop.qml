import QtQuick
import Varnel

// Something to drag onto `target`, for the event of that number.
Picture {
    id: prop

    required property QtObject controle
    required property int event
    property Item target
    property bool isUsedUp: false

    Picture { z: -1; anchors.centerIn: parent; source: "map/props/glow" }
    Body { gravityScale: 0; freezeRotation: true }
    BoxCollider { isTrigger: true; size: Qt.size(1.8, 1.6) }

    Drag2D {
        caraColisente: prop.target
        destroiNaColisao: prop.isUsedUp
        onQuandoClicar: prop.controle.ClicouEvento(prop.event)
        onQuandoSoltar: prop.controle.SoltouEvento(prop.event)
    }
}
