import QtQuick
import Varnel
import Varnel.Theme

ActivityScene {
    id: scene

    readonly property bool isSpelled: spelling.spelled.length === spelling.wordLength

    game: spelling
    color: Theme.blue

    SpellingGame { id: spelling; voice: scene.voice; bonusExit: scene.bonusExit }

    Card {
        Node.position: Qt.point(0, 150)
        width: 216
        height: 192

        Emoji { anchors.centerIn: parent; size: 128; text: spelling.picture }
    }

    ListenButton { Node.position: Qt.point(210, 148); onClicked: spelling.repeatWord() }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 26 }
        spacing: 12

        Repeater {
            model: spelling.wordLength

            Box {
                readonly property bool isFilled: index < spelling.spelled.length
                readonly property bool isNext: index === spelling.spelled.length

                width: 96
                height: 108
                radius: Theme.radius
                color: scene.isSpelled ? Theme.right : isFilled || isNext ? Theme.paper : Theme.mist
                border { width: isNext ? 6 : 3; color: isNext ? Theme.gold : scene.isSpelled ? "white" : Theme.outline }

                BodyText {
                    anchors.centerIn: parent
                    size: 68
                    font.bold: true
                    text: parent.isFilled ? spelling.spelled.charAt(index) : parent.isNext ? spelling.hint : ""
                    color: scene.isSpelled ? "white" : Theme.ink
                    opacity: parent.isFilled ? 1 : 0.3
                }
            }
        }
    }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 176 }
        spacing: 14

        Repeater {
            model: spelling.tiles.length

            Item {
                id: place

                readonly property string letter: spelling.tiles.charAt(index).trim()

                width: 104
                height: 116

                BigButton {
                    id: tile
                    objectName: "tile_" + place.letter
                    visible: place.letter !== ""
                    width: place.width
                    height: place.height
                    color: shake.running ? Theme.wrong : Theme.blue
                    onClicked: spelling.choose(index)

                    BodyText {
                        anchors { centerIn: parent; verticalCenterOffset: tile.down ? 2 : -3 }
                        size: 68
                        font.bold: true
                        color: "white"
                        text: place.letter
                    }
                }

                SequentialAnimation {
                    id: shake
                    loops: 2
                    NumberAnimation { target: tile; property: "x"; to: -8; duration: 60 }
                    NumberAnimation { target: tile; property: "x"; to: 8; duration: 90 }
                    NumberAnimation { target: tile; property: "x"; to: 0; duration: 60 }
                }

                Connections {
                    target: spelling
                    function onRefused(refusedTile) { if (refusedTile === index) shake.restart() }
                }
            }
        }
    }
}
