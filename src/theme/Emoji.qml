import QtQuick

Text {
    property int size: 64

    font { family: "Noto Color Emoji"; pixelSize: size }
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
