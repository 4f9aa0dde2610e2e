import QtQuick
import Varnel
import Varnel.Theme

// A message on the list. Its label is the date, an empty line and the sender.
Pressable {
    id: button

    required property int message
    required property string label
    required property string recipient
    required property string picture
    required property color color
    required property color pressedColor

    objectName: "Mensagem_" + message
    width: ListView.view.width - 10
    height: recipient ? 116 : 88
    text: label

    background: Box { radius: Theme.radius - 4; color: button.down ? button.pressedColor : button.color }

    Picture { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; source: button.picture }

    component Lines: Heading {
        x: 88
        width: parent.width - x - 10
        size: 22
        horizontalAlignment: Text.AlignLeft
    }

    Lines { y: 15; text: button.text; lineHeight: 0.55; elide: Text.ElideNone; clip: true; height: 64; verticalAlignment: Text.AlignTop }
    Icon { visible: button.recipient !== ""; x: 86; y: 77; name: "subdirectory_arrow_right"; size: 26; color: Theme.softInk }
    Lines { x: 116; y: 76; text: button.recipient }
}
