import QtQuick
import Varnel

Item {
    property alias nearGround: nearGround
    property alias farGround: farGround

    // Clouds leave at x = -900 and come back at 1000: this pivot keeps both off the widest screen.
    component Cloud: Picture {
        objectName: "nuvem"
        Node.pivot: Qt.point(0.67, 0.5)
        source: "theme/cloud"
        height: width * 0.45
    }

    Picture { anchors.fill: parent; source: "theme/sky" }
    Picture { x: 40; y: 24; source: "theme/sun"; width: 190; height: 190 }

    Cloud { width: 280; Node.position: Qt.point(-380, 150) }
    Cloud { width: 190; Node.position: Qt.point(120, 280) }
    Cloud { width: 240; Node.position: Qt.point(560, 190) }
    Cloud { width: 160; Node.position: Qt.point(-760, 60) }
    Cloud { width: 200; Node.position: Qt.point(900, 70) }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        source: "login/village"
    }

    // The strips bob around y = -950, so their origin lies that far above the bottom edge.
    Item {
        x: parent.width / 2
        y: parent.height - 950

        Picture { id: farGround; source: "login/ground_far"; Node.position: Qt.point(-0.25, -891.5) }
        Picture { id: nearGround; source: "login/ground_near"; Node.position: Qt.point(-0.25, -956) }
    }
}
