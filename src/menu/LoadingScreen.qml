import QtQuick
import Varnel
import Varnel.Theme

// What a LoadingAnimation moves. It covers its scene from the moment it is shown.
Scrim {
    property alias logo: logo
    property alias border: border
    property alias bar: bar
    readonly property var clouds: [upperRight, upperLeft, lowerRight, lowerLeft]

    Node.active: false

    component Cloud: Picture { source: "theme/cloud"; width: 620; height: 279 }

    Picture { anchors.fill: parent; source: "theme/sky" }
    Picture { id: logo; Node.position: Qt.point(0, 30); Node.scale: Qt.point(0, 0); source: "theme/logo"; width: 630; height: 210 }

    Cloud { id: upperRight; Node.position: Qt.point(220, 110) }
    Cloud { id: upperLeft; Node.position: Qt.point(-240, 90) }
    Cloud { id: lowerRight; Node.position: Qt.point(200, -90) }
    Cloud { id: lowerLeft; Node.position: Qt.point(-220, -80) }

    Card { id: border; Node.position: Qt.point(0, -116); opacity: 0; width: 480; height: 48; radius: 24 }
    Bar { id: bar; Node.position: Qt.point(0, -116); width: 464; height: 32; trackColor: "transparent" }

    IZorvTween {}
}
