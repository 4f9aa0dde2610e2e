import QtQuick
import Varnel

// A drawing of the Adventure, 100 of whose pixels make a world unit. It stands on its pivot.
Picture {
    property string art: ""
    property point at

    source: art ? "adventure/" + art : ""
    width: Math.round(implicitWidth * Node.scene.unit / 100)
    height: Math.round(implicitHeight * Node.scene.unit / 100)
    Node.pivot: Qt.point(0.5, 0)
    Node.position: at
}
