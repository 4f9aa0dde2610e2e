import QtQuick
import Varnel
import Varnel.Theme

// A piece of a conversation part in the part's bubble, the reader's own on the right. A part is
// one piece unless it is very long; its first piece rounds the bubble's top and its last the
// bottom, with the tail.
Item {
    id: piece

    required property string name
    required property string text
    required property bool own
    required property bool opens
    required property bool closes
    readonly property int gapAfterPart: 12

    objectName: name
    width: ListView.view.width - 12
    height: bubble.height + (closes ? gapAfterPart : 0)

    Box {
        id: bubble

        // The text of a part's last piece ends with an empty line.
        readonly property real wordsHeight: piece.closes ? words.contentHeight * (words.lineCount - 1) / words.lineCount : words.contentHeight

        x: piece.own ? piece.width - width : 0
        width: piece.width - 60
        height: words.y + wordsHeight + (piece.closes ? 16 : 0)
        radius: Theme.radius
        color: piece.own ? "#DDEEFF" : "#FFF1C7"

        // Squares off the corners where the bubble goes on in the next or the last piece. The lower
        // one reaches a pixel into the next piece, so that no seam shows between them.
        Rectangle { visible: !piece.opens; width: parent.width; height: parent.radius; color: parent.color }
        Rectangle { visible: !piece.closes; y: parent.height - parent.radius; width: parent.width; height: parent.radius + 1; color: parent.color }

        Box { visible: piece.closes; anchors.bottom: parent.bottom; x: piece.own ? parent.width - width : 0; width: 24; height: 24; radius: 4; color: parent.color }
        BodyText { id: words; x: 20; y: piece.opens ? 10 : 0; width: parent.width - 40; text: piece.text }
    }
}
