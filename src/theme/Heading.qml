import QtQuick

// Given a width, it shrinks to fit instead of spilling over.
Text {
    property int size: Theme.headingSize

    color: Theme.ink
    font { family: Theme.headingFont; pixelSize: size; bold: true }
    textFormat: Text.PlainText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallSize
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
