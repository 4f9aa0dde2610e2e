import QtQuick
import Varnel
import Varnel.Theme

// A notice during the game or, once it has an outcome ("won" or "lost"), its score.
Scrim {
    id: panel

    property string outcome
    property int stars: 0

    signal closed()

    Node.active: false
    Keys.onReturnPressed: closed()
    Keys.onEnterPressed: closed()

    Card {
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        width: 680
        height: panel.outcome ? 420 : 340

        Heading {
            anchors { left: parent.left; right: parent.right; bottom: ok.top; margins: 40; bottomMargin: 20 }
            height: 100
            wrapMode: Text.Wrap
            fontSizeMode: Text.FixedSize
        }

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -96 }
            width: panel.outcome === "won" ? 480 : 230
            height: 264
            source: panel.outcome === "won" ? "activities/trophy" : panel.outcome ? "activities/fox_sad" : "activities/fox_calm"
        }

        Row {
            visible: panel.outcome !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            spacing: 8

            Repeater {
                model: 5

                Picture {
                    required property int index
                    width: 72
                    height: 72
                    source: index < panel.stars ? "activities/star" : "activities/star_empty"
                }
            }
        }

        BigButton {
            id: ok
            objectName: "btFechaMensagem"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
            width: 240
            height: 76
            text: "OK"
            onClicked: panel.closed()
        }
    }
}
