import QtQuick
import Varnel
import Varnel.Theme

// One of the three answers. While a verdict shows, the right answer wears a tick, whichever was
// chosen, so that a wrong answer or a time-out still teaches; a wrong choice wears a cross.
Pressable {
    id: button

    property string verdict
    property bool isTheAnswer: false
    property bool isChosen: false
    readonly property bool isMarked: verdict !== "" && (isTheAnswer || isChosen)
    readonly property color color: !isMarked ? Theme.paper : isTheAnswer ? Theme.right : Theme.wrong

    signal chosen()

    Node.tag: "randomizar"
    width: 380
    height: 140
    opacity: verdict && !isMarked ? 0.55 : 1
    onClicked: if (!verdict) { isChosen = true; chosen(); }
    onVerdictChanged: isChosen = isChosen && verdict !== ""

    background: Box {
        y: 10
        width: button.width
        height: button.height - 10
        radius: 28
        color: button.isMarked ? Qt.darker(button.color, 1.35) : "#C3AEF2"
    }

    Box {
        width: button.width
        height: button.height - 10
        radius: 28
        color: button.color

        BodyText {
            anchors { fill: parent; margins: 8; leftMargin: 20; rightMargin: 20 }
            text: button.text
            size: 34
            color: button.isMarked ? "white" : Theme.ink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallSize
        }
    }

    Box {
        objectName: button.objectName + "Mark"
        visible: button.isMarked
        anchors { right: parent.right; top: parent.top; margins: -14 }
        width: 56
        height: 56
        radius: 28
        color: button.color
        border { width: 4; color: "white" }

        Icon { anchors.centerIn: parent; name: button.isTheAnswer ? "check" : "close"; size: 36; color: "white" }
    }
}
