import QtQuick
import Varnel
import Varnel.Theme

// Ends a round. It takes the keyboard's place, so that the pupil can compare with what was typed.
Card {
    id: panel

    property bool isRight: false

    signal closed()

    Node.active: false
    onVisibleChanged: visible && forceActiveFocus()
    Keys.onReturnPressed: closed()
    Keys.onEnterPressed: closed()

    BodyText {
        anchors { fill: parent; margins: 40; topMargin: 104; bottomMargin: 0; rightMargin: 260 }
        size: 32
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallSize
        verticalAlignment: Text.AlignTop
    }

    Row {
        x: 40
        y: 32
        spacing: 14

        Icon { name: panel.isRight ? "check_circle" : "lightbulb"; size: 52; color: verdict.color }

        Heading {
            id: verdict
            height: 52
            text: panel.isRight ? "That's right!" : "This is what you heard:"
            color: panel.isRight ? Theme.right : Theme.blue
        }
    }

    BigButton {
        objectName: "btFechaRespostaCerta"
        anchors { right: parent.right; bottom: parent.bottom; margins: 36 }
        width: 200
        height: 80
        text: "Next"
        iconName: "arrow_forward"
        onClicked: panel.closed()
    }
}
