import QtQuick
import Varnel.Theme

// "3 / 5", in the corner opposite the way back.
Card {
    property alias label: label

    anchors { top: parent.top; right: parent.right; topMargin: 20; rightMargin: Theme.margin }
    width: 150
    height: 64

    Heading { id: label; anchors.fill: parent }
}
