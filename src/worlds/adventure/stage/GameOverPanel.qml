import QtQuick
import Varnel
import Varnel.Theme

Dialog {
    id: panel
    property alias reason: reason
    signal again()

    cardWidth: 520
    spacing: 16
    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; source: "adventure/pieces/pow"; PopIn {} }
    Heading {
        width: parent.width
        size: Theme.titleSize
        text: "Game over"
    }
    Heading { id: reason; width: parent.width; height: text ? 40 : 1; color: Theme.wrong }
    BigButton {
        objectName: "btPlayAgain"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        iconName: "replay"
        color: Theme.gold
        onClicked: panel.again()
        text: "Play again"
    }
}
