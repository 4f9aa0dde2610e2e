import QtQuick
import Varnel
import Varnel.Theme

// Everything of the five-second opening, as it stands before the first frame.
Item {
    id: opening

    property alias cloudBank: cloudBank
    readonly property var leftClouds: [left1, left2, left3]
    readonly property var rightClouds: [right1, right2, right3]
    property alias mainBalloon: mainBalloon
    property alias firstBalloon: firstBalloon
    property alias secondBalloon: secondBalloon
    property alias thirdBalloon: thirdBalloon
    property alias greeting: greeting
    property alias name: name
    property alias motto: motto
    property alias barPanel: barPanel
    property alias bar: bar
    property alias barFrame: barFrame

    component Cloud: Picture { source: "theme/cloud"; width: 620; height: 280 }

    component Balloon: Picture {
        property alias word: word.text

        Node.scale: Qt.point(0, 0)
        source: "login/balloon"
        width: 190
        height: 130

        Heading { id: word; anchors { centerIn: parent; verticalCenterOffset: -12 } color: "white"; size: 38 }
        ZorvTween { escala: ({ ativo: true, destino: Qt.point(0, 0), tempo: 0.3, espera: 4.2, tipo: "EaseInBack" }) }
    }

    // Hides the village until the clouds fly off.
    Picture {
        anchors.fill: parent
        source: "theme/sky"

        ZorvTween { varAlpha: ({ ativo: true, destino: 0, tempo: 0.6, espera: 4.1 }) }
    }

    Picture { id: cloudBank; source: "login/cloud_bank"; Node.pivot: Qt.point(0.5, 0.33); Node.position: Qt.point(-0.25, -640) }

    Item {
        y: opening.height

        Cloud { id: left1; Node.position: Qt.point(430, 520) }
        Cloud { id: left2; Node.position: Qt.point(300, 350) }
        Cloud { id: left3; Node.position: Qt.point(500, 170) }
    }

    Item {
        x: opening.width * 0.66
        y: opening.height

        Cloud { id: right1; Node.position: Qt.point(60, 460) }
        Cloud { id: right2; Node.position: Qt.point(170, 300) }
        Cloud { id: right3; Node.position: Qt.point(0, 150) }
    }

    Item {
        Node.position: Qt.point(0, 40)

        Balloon { id: firstBalloon; word: "Hi!"; color: Theme.purple; Node.position: Qt.point(-400, 170); Node.rotation: 10 }
        Balloon { id: secondBalloon; word: "Olá!"; color: Theme.right; Node.position: Qt.point(400, 130); Node.rotation: -8 }
        Balloon { id: thirdBalloon; word: "¡Hola!"; color: Theme.wrong; Node.position: Qt.point(-410, -60); Node.rotation: -6 }

        Picture {
            id: mainBalloon
            source: "login/balloon"
            width: 620
            height: 424
            Node.position: Qt.point(0, -160)
            Node.scale: Qt.point(0, 0)

            Heading { id: greeting; text: "Welcome to"; size: 36; Node.position: Qt.point(0, 140) }
            Picture { id: name; source: "theme/logo"; width: 480; height: 160; Node.position: Qt.point(0, 36) }
            Heading { id: motto; text: "Let's learn English!"; size: 38; color: Theme.blue; Node.position: Qt.point(0, -72); Node.scale: Qt.point(0, 0) }
        }
    }

    Item {
        id: barPanel
        Node.position: Qt.point(0, -240)

        Box {
            id: barFrame
            Node.position: Qt.point(0, 0)
            width: 420
            height: 36
            radius: 18
            color: Theme.ink

            Bar { id: bar; anchors { fill: parent; margins: 6 } trackColor: Theme.ink }
        }
    }
}
