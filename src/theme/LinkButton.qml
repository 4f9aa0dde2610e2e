import QtQuick

// A lesser action, as underlined text.
Pressable {
    id: link

    property color color: Theme.blue

    implicitWidth: label.implicitWidth + 32
    implicitHeight: Theme.touchSize

    Heading {
        id: label
        anchors.centerIn: parent
        text: link.text
        size: 22
        color: link.color
        font.underline: true
    }
}
