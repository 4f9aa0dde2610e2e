import QtQuick
import Varnel
import Varnel.Theme

// One of the three answers. While a verdict shows, the one that was chosen wears it.
Pressable {
    id: button

    property string verdict
    property bool isChosen: false
    readonly property color color: !isChosen ? Theme.paper : verdict === "right" ? Theme.right : Theme.wrong

    signal chosen()

    Node.tag: "randomizar"
    width: 380
    height: 140
    opacity: verdict && !isChosen ? 0.55 : 1
    onClicked: if (!verdict) { isChosen = true; chosen(); }
    onVerdictChanged: isChosen = isChosen && verdict !== ""

    background: Box {
        y: 10
        width: button.width
        height: button.height - 10
        radius: 28
        color: button.isChosen ? Qt.darker(button.color, 1.35) : "#C3AEF2"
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
            color: button.isChosen ? "white" : Theme.ink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallSize
        }
    }
}
