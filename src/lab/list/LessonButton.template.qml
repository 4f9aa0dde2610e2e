import QtQuick
import Varnel.Theme

Pressable {
    id: button

    property string emoji
    property string topic

    width: 234
    height: 178

    Heading { x: 104; y: 12; width: 122; height: 84; text: button.text; size: 25; color: Theme.teal; horizontalAlignment: Text.AlignLeft }
    Card { z: -1; anchors.fill: parent; radius: 26 }

    Box {
        x: 14
        y: 14
        width: 80
        height: 80
        radius: 40
        color: "#D4F3EC"

        Emoji { anchors.centerIn: parent; text: button.emoji; size: 46 }
    }

    BodyText { x: 16; y: 100; width: parent.width - 28; height: 70; text: button.topic; size: 21 }
}
