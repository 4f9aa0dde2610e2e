import QtQuick
import Varnel
import Varnel.Theme

// A dialog of the first panel: a picture, a title and a few words, with a button to close it.
Dialog {
    id: dialog

    property alias emoji: emoji.text
    property alias titles: titles.textos
    property alias texts: texts.textos
    property alias closeButton: closeButton

    cardWidth: 720
    spacing: 12

    Item {
        width: parent.width
        height: 76

        Emoji { id: emoji; anchors.centerIn: parent }

        RoundButton {
            id: closeButton
            anchors { right: parent.right; top: parent.top; margins: -16 }
            iconName: "close"
            color: Theme.mist
            onClicked: dialog.visible = false
        }
    }

    Heading { width: parent.width; size: 36; Dialogo { id: titles } }
    BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; Dialogo { id: texts } }
}
