import QtQuick
import Varnel
import Varnel.Theme
import "../parts"

// The look of the three albums: an open book, and beside it the stand for the new reward.
Scene {
    id: scene

    required property QtObject album
    property color color
    property alias sheet: sheet
    property alias voice: voice
    property alias stand: stand
    property alias cover: cover

    function placeOf(index) {
        const column = index % 2, row = Math.floor(index / 2) % 3, page = Math.floor(index / 6);
        return Qt.point(-470 + page * 400 + column * 180, 126 - row * 152);
    }

    component Reward: Pressable {
        required property int number

        objectName: "recompensa" + number
        Node.active: false
        Node.position: scene.placeOf(number - 1)
        width: 150
        height: 140
        enabled: false
        opacity: 1
        onClicked: scene.album.ClicouImg()

        Box { anchors.fill: parent; radius: 24; color: "white"; border { width: 4; color: Theme.gold } }
        Emoji { anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 72; text: scene.album.rewards[number - 1].picture }

        BodyText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            size: 22
            font.bold: true
            text: scene.album.rewards[number - 1].name
        }
    }

    Hush {}
    AudioSource { id: voice }
    Item { objectName: "controleScore"; IZorvTween {} }

    Picture { anchors.centerIn: parent; source: "map/meadow" }
    Picture { Node.position: Qt.point(-180, -44); source: "map/album" }

    Repeater {
        model: 12

        Box {
            Node.position: scene.placeOf(index)
            width: 144
            height: 134
            radius: 24
            color: Theme.mist

            Heading { anchors.centerIn: parent; size: 44; color: Theme.softInk; text: index + 1 }
        }
    }

    Picture { visible: !scene.album.isPresenting; Node.position: Qt.point(450, -130); width: 208; height: 288; source: "map/child/cheer" }

    Item {
        id: stand
        Node.position: Qt.point(445, 20)

        Picture {
            visible: scene.album.isPresenting
            anchors.centerIn: parent
            source: "map/rays"
            RotationAnimation on rotation { running: scene.album.isPresenting; from: 0; to: 360; duration: 16000; loops: Animation.Infinite }
        }
    }

    Item {
        id: sheet
        anchors.fill: parent

        Reward { number: 1 }
        Reward { number: 2 }
        Reward { number: 3 }
        Reward { number: 4 }
        Reward { number: 5 }
        Reward { number: 6 }
        Reward { number: 7 }
        Reward { number: 8 }
        Reward { number: 9 }
        Reward { number: 10 }
        Reward { number: 11 }
        Reward { number: 12 }
    }

    TapHint { Node.active: scene.album.isPresenting; Node.position: Qt.point(520, -80) }

    Blocker { id: cover; Node.active: false }

    TitleBar {
        text: scene.album.title
        color: scene.color
        backButton.objectName: "closeAlbum"
        onBack: scene.album.btnVoltar()
    }
}
