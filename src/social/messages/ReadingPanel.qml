import QtQuick
import Varnel
import Varnel.Theme

// The open conversation, the answer under it, and the Cancel and Send buttons.
Item {
    property alias chat: chat
    property alias answerPanel: answerPanel
    property alias answer: answer
    property alias cancelButton: cancelButton
    property alias sendButton: sendButton
    readonly property real roomAboveButtons: buttons.y - 14

    ScrollList {
        id: chat
        width: parent.width
        height: answer.visible ? answerPanel.y - 12 : parent.roomAboveButtons
        delegate: ChatPiece {}
    }

    Item {
        id: answerPanel
        y: parent.roomAboveButtons - height
        width: parent.width
        height: 148

        MessageField { id: answer; anchors.fill: parent }
    }

    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 16

        BigButton { id: cancelButton; width: 200; color: Theme.mist }
        BigButton { id: sendButton; width: 200; color: Theme.right; iconName: "send" }
    }
}
