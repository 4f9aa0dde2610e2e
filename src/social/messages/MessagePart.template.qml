import QtQuick
import Varnel
import Varnel.Theme

// One part of a conversation, in a bubble: the reader's own on the right.
Item {
    id: part

    property alias text: words.text
    property bool own

    width: parent.width - 12
    height: bubble.height

    Box {
        id: bubble
        x: part.own ? part.width - width : 0
        width: part.width - 60
        height: words.contentHeight * (words.lineCount - 1) / words.lineCount + 26 // The text ends with an empty line.
        radius: Theme.radius
        color: part.own ? "#DDEEFF" : "#FFF1C7"

        Box { anchors.bottom: parent.bottom; x: part.own ? parent.width - width : 0; width: 24; height: 24; radius: 4; color: parent.color }
        BodyText { id: words; x: 20; y: 10; width: parent.width - 40 }
    }
}
