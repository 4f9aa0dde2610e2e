import QtQuick
import Varnel
import Varnel.Theme
import ".."

// Where the pupil listens, types and checks.
Item {
    id: desk

    property alias listenButton: listenButton
    property alias field: field
    property alias checkButton: checkButton
    property alias marked: marked
    property string mood: "calm"
    property bool isRight: false
    property alias replaysUsed: replays.spent
    property alias attemptsUsed: attempts.spent

    width: 1184
    height: 240

    Card { x: 200; width: parent.width - x; height: parent.height }

    Picture {
        id: fox
        x: -24
        y: 12
        width: 230
        height: 264
        source: "activities/fox_" + desk.mood
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            running: desk.mood === "speaking"
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 2.5; duration: 180; easing.type: Easing.OutSine }
            NumberAnimation { to: -2.5; duration: 360; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 180; easing.type: Easing.InSine }
        }
    }

    Item {
        anchors { fill: parent; margins: 20; leftMargin: 220 }

        BigButton { id: listenButton; width: 170; height: 72; text: "Listen"; iconName: "volume_up" }

        Pips {
            id: replays
            anchors { top: listenButton.bottom; topMargin: 8; horizontalCenter: listenButton.horizontalCenter }
            iconName: "circle"
            spentIconName: "radio_button_unchecked"
            color: Theme.blue
        }

        BigButton {
            id: checkButton
            anchors.right: parent.right
            width: 170
            height: 72
            text: "Check"
            iconName: "check"
            color: Theme.right
        }

        Pips {
            id: attempts
            anchors { top: checkButton.bottom; topMargin: 8; horizontalCenter: checkButton.horizontalCenter }
            iconName: "favorite"
            spentIconName: "favorite_border"
            color: Theme.wrong
        }

        Box {
            anchors { left: listenButton.right; right: checkButton.left; leftMargin: 14; rightMargin: 14 }
            height: 112
            radius: Theme.radius
            color: !marked.text ? Theme.mist : desk.isRight ? "#E6F6EA" : "#FFF6F4"

            Heading {
                visible: !marked.text
                anchors.fill: parent
                text: "Listen, then type what you hear."
                size: Theme.buttonSize
                color: Theme.softInk
            }

            Icon {
                visible: marked.text !== ""
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: desk.isRight ? "check_circle" : "cancel"
                size: 40
                color: desk.isRight ? Theme.right : Theme.wrong
            }

            BodyText {
                id: marked
                anchors { fill: parent; leftMargin: 62; rightMargin: 10 }
                size: 28
                textFormat: Text.StyledText
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.smallSize
                clip: true
            }
        }

        Field {
            id: field
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 74
            placeholderText: "Type here"
            maximumLength: 120
            font.pixelSize: Math.max(21, Math.min(30, 1900 / (length + 1))) // A long sentence still fits.
            // The screen has its own keyboard, so a touch device must not slide another over it.
            activeFocusOnPress: false
            onPressed: forceActiveFocus()
        }
    }
}
