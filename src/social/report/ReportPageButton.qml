import QtQuick
import Varnel
import Varnel.Theme

Pressable {
    id: button

    property bool current

    objectName: "page" + text
    width: Theme.touchSize
    height: Theme.touchSize

    background: Box { radius: width / 2; color: button.current ? Theme.blue : Theme.mist }

    Heading { anchors.fill: parent; text: button.text; size: Theme.bodySize; color: button.current ? "white" : Theme.ink }
}
