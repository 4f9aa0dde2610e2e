import QtQuick
import Varnel
import Varnel.Theme

// The frame of both activities: the meadow, the stars, the way back and the result.
Scene {
    id: scene

    required property QtObject game
    property color color
    property alias voice: voice
    property alias bonusExit: bonusExit

    Hush {}
    AudioSource { id: voice }
    TiraEleMesmo { id: exit }
    SaiDoBonnus { id: bonusExit }

    Picture { anchors.centerIn: parent; source: "map/meadow" }

    TitleBar {
        text: scene.game.title
        color: scene.color
        backButton.objectName: "closeActivity"
        onBack: exit.cenaSeFecha()
    }

    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: stars.width + 48
        height: 68

        Row {
            id: stars
            anchors.centerIn: parent
            spacing: 8

            Repeater {
                model: 10

                Item {
                    width: 48
                    height: 48

                    Box { anchors.centerIn: parent; width: 16; height: 16; radius: 8; color: Theme.outline }

                    Picture {
                        anchors.fill: parent
                        source: scene.game.stars[index] ? "map/star" : "map/star_empty"
                        scale: index < scene.game.stars.length ? 1 : 0
                        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
                    }
                }
            }
        }
    }

    Dialog {
        id: result

        readonly property bool isPassed: scene.game.rating > 0

        objectName: "result"
        z: 1
        Node.active: scene.game.isOver

        // The voice says it in English; the child reads it in the chosen language.
        Heading {
            visible: result.isPassed
            width: parent.width
            size: Theme.titleSize
            Dialogo { textos: ["Muito bem!", "Well done!", "¡Muy bien!"] }
        }

        Heading {
            visible: !result.isPassed
            width: parent.width
            size: Theme.titleSize
            Dialogo { textos: ["Vamos tentar de novo!", "Let's try again!", "¡Intentémoslo otra vez!"] }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: 3
                Picture { width: 128; height: 128; source: index < scene.game.rating ? "map/star" : "map/star_empty" }
            }
        }

        Heading { objectName: "score"; width: parent.width; size: 40; text: scene.game.score + " / 10" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            RoundButton {
                objectName: "backToMap"
                visible: !result.isPassed
                size: 96
                iconName: "map"
                color: Theme.mist
                onClicked: exit.cenaSeFecha()
            }

            RoundButton {
                objectName: "playAgain"
                size: 96
                iconName: "replay"
                color: result.isPassed ? Theme.mist : scene.color
                onClicked: scene.game.playAgain()
            }

            BigButton {
                objectName: "getReward"
                visible: result.isPassed
                width: 220
                height: 102
                radius: 48
                iconName: "card_giftcard"
                iconSize: 60
                color: Theme.gold
                onClicked: scene.game.goToAlbum()
            }
        }
    }
}
