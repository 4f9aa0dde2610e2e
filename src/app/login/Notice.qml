import QtQuick
import Varnel
import Varnel.Theme

// Tells how something ended. Code sets the title and the message.
Dialog {
    id: notice

    property alias emoji: picture.text
    property alias title: title
    property alias message: message
    property alias okButton: okButton

    signal accepted()

    spacing: 16
    Keys.onReturnPressed: accepted()

    Emoji { id: picture; width: parent.width; size: 88 }
    Heading { id: title; width: parent.width; size: 38 }
    BodyText { id: message; width: parent.width; size: Theme.buttonSize; horizontalAlignment: Text.AlignHCenter }

    BigButton {
        id: okButton
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        text: "OK"
        onClicked: notice.accepted()
    }
}
