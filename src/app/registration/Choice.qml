import QtQuick
import Varnel
import Varnel.Theme

// One of several cards to pick from. The chosen one has a strong frame and a tick.
Pressable {
    id: choice

    property bool chosen: false
    property color tint: chosen ? "white" : Theme.mist
    property alias captions: captions.textos

    background: Box {
        radius: Theme.radius
        color: choice.tint
        border { width: choice.chosen ? 5 : 2; color: choice.chosen ? Theme.blue : Theme.outline }
    }

    Heading {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        size: 22

        Dialogo { id: captions }
    }

    Box {
        visible: choice.chosen
        anchors { right: parent.right; top: parent.top; margins: -8 }
        z: 1
        width: 36
        height: 36
        radius: 18
        color: Theme.blue

        Icon { anchors.centerIn: parent; name: "check"; size: 26; color: "white" }
    }
}
