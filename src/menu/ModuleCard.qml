import QtQuick
import Varnel
import Varnel.Theme

// A large choice: a drawing, its name on a coloured band and a line about it.
Pressable {
    id: choice

    property alias picture: picture.source
    property alias titles: titles.textos
    property alias hints: hints.textos
    property color color

    width: 284
    height: 420

    Card { anchors.fill: parent }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 138 - height / 2 }

    Box {
        x: 20
        y: 262
        width: parent.width - 40
        height: 62
        radius: 31
        color: choice.color

        Heading { anchors { fill: parent; margins: 8 } size: 30; color: "white"; Dialogo { id: titles } }
    }

    BodyText {
        anchors { fill: parent; margins: 18; topMargin: 334 }
        size: 22
        color: Theme.softInk
        horizontalAlignment: Text.AlignHCenter

        Dialogo { id: hints }
    }
}
