import QtQuick
import Varnel
import Varnel.Theme

// One line of text in a table.
BodyText {
    height: parent.height
    size: 22
    leftPadding: 6
    rightPadding: 6
    bottomPadding: 0
    lineHeight: 1
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallSize
}
