import QtQuick
import Varnel
import Varnel.Theme

// A drawing over a line of text, for a place that has nothing else to show.
Column {
    id: illustration

    property alias source: picture.source
    property alias text: label.text
    property alias showsText: label.visible
    property real pictureHeight: 150

    width: parent.width - 2 * Theme.margin
    spacing: 14

    Picture { id: picture; width: parent.width; height: illustration.pictureHeight; fit: Picture.Contain }

    Heading {
        id: label
        width: parent.width
        size: Theme.bodySize
        color: Theme.softInk
        wrapMode: Text.Wrap
        fontSizeMode: Text.FixedSize
    }
}
