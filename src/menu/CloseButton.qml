import QtQuick
import Varnel.Theme

// On the corner of the card that it closes.
RoundButton {
    anchors { right: parent.right; top: parent.top; margins: -16 }
    iconName: "close"
    color: Theme.wrong
}
