import QtQuick
import Varnel
import Varnel.Theme

ActivityScene {
    id: scene

    game: pictures
    color: Theme.purple

    PictureGame { id: pictures; voice: scene.voice; bonusExit: scene.bonusExit }

    ListenButton { Node.position: Qt.point(0, 160); onClicked: pictures.repeatWord() }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 76 }
        spacing: 32

        Repeater {
            model: 4

            Pressable {
                id: card

                readonly property var face: pictures.cards[index] ?? { word: "", picture: "", isRight: false, isWrong: false }
                readonly property bool isTapped: face.isRight || face.isWrong
                readonly property color verdict: face.isRight ? Theme.right : Theme.wrong

                objectName: "picture_" + face.word
                width: 256
                height: 272
                scale: face.isRight ? 1.08 : face.isWrong || down ? 0.94 : 1
                onClicked: pictures.choose(index)

                Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

                Card { anchors.fill: parent; color: card.isTapped ? card.verdict : Theme.purple }
                Box { anchors { fill: parent; margins: 8 } radius: 25; color: Theme.paper }

                Emoji {
                    anchors { centerIn: parent; verticalCenterOffset: card.isTapped ? -20 : 0 }
                    size: 136
                    text: card.face.picture
                    opacity: card.face.isWrong ? 0.5 : 1
                }

                BodyText {
                    visible: card.isTapped
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                    size: 30
                    font.bold: true
                    text: card.face.word
                }

                Box {
                    visible: card.isTapped
                    x: parent.width - 48
                    y: -16
                    width: 64
                    height: 64
                    radius: 32
                    color: card.verdict
                    border { color: "white"; width: 4 }

                    Icon { anchors.centerIn: parent; name: card.face.isRight ? "check" : "close"; size: 44; color: "white" }
                }
            }
        }
    }
}
