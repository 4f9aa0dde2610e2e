import QtQuick

// A Material icon by its name: Icon { name: "arrow_back" }
Text {
    property string name
    property int size: 32
    readonly property bool isIcon: true

    width: size
    height: size
    text: name
    color: Theme.ink
    font { family: "Material Icons"; pixelSize: size }
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
