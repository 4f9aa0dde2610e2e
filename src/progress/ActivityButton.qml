import QtQuick
import Varnel
import Varnel.Theme

// One Dictation or Challenge of the list. Its tick is inactive until the activity is passed.
BigButton {
    property alias markName: mark.objectName

    Box {
        id: mark
        Node.active: false
        anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: -10 }
        width: 44
        height: 44
        radius: 22
        color: Theme.right
        border { width: 4; color: Theme.paper }

        Icon { anchors.centerIn: parent; name: "check"; size: 28; color: "white" }
    }
}
