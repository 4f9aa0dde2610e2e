import QtQuick

// A tick box with its text. `checked` holds its state; toggled() tells that the user switched it.
Pressable {
    id: toggle

    property color accent: Theme.blue
    property bool round: false

    checkable: true
    implicitWidth: Theme.touchSize + (text ? label.implicitWidth + 12 : 0)
    implicitHeight: Theme.touchSize

    Box {
        x: 7
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        height: 42
        radius: toggle.round ? 21 : 12
        color: toggle.checked ? toggle.accent : "white"
        border { width: 3; color: toggle.checked ? toggle.accent : Theme.softInk }

        Icon { visible: toggle.checked; anchors.centerIn: parent; name: "check"; color: "white" }
    }

    BodyText { id: label; x: Theme.touchSize + 4; anchors.verticalCenter: parent.verticalCenter; text: toggle.text }
}
