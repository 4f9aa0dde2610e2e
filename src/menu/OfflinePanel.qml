import QtQuick
import Varnel
import Varnel.Theme

// Says that something needs the internet. Its first label takes the message.
Dialog {
    id: panel

    property alias message: message

    Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "menu/offline" }
    BodyText { id: message; width: parent.width; size: 28; horizontalAlignment: Text.AlignHCenter }

    BigButton {
        objectName: "btnFecharSemInternet"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        text: "OK"
        onClicked: panel.Node.active = false
    }
}
