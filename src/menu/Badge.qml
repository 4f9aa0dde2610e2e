import QtQuick
import Varnel.Theme

// The number of unread messages, on the corner of its parent.
Box {
    property alias label: label

    anchors { right: parent.right; top: parent.top; margins: -8 }
    width: Math.max(height, label.implicitWidth + 20)
    height: 38
    radius: height / 2
    color: Theme.wrong
    border { width: 3; color: Theme.paper }

    Heading { id: label; anchors.centerIn: parent; size: Theme.smallSize; color: "white" }
}
