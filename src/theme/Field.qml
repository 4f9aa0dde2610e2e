import QtQuick
import QtQuick.Templates as T

// One line of typed text. Return emits accepted().
T.TextField {
    id: field

    property string icon
    property bool secret: false
    property color accent: Theme.blue
    property color tint: "white"
    property real textAlpha: 1

    implicitWidth: 360
    implicitHeight: 66
    leftPadding: icon ? 62 : 20
    rightPadding: 20
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.readingFont; pixelSize: Theme.buttonSize }
    color: Qt.alpha(Theme.ink, textAlpha)
    selectionColor: Theme.sky
    selectedTextColor: Theme.ink
    maximumLength: Theme.longestEntry
    echoMode: secret ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | (secret ? Qt.ImhSensitiveData : 0)
    selectByMouse: true
    hoverEnabled: false

    background: Box {
        radius: Theme.radius - 2
        color: field.enabled ? field.tint : Theme.mist
        border { width: 3; color: field.activeFocus ? field.accent : Theme.outline }

        Icon {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: field.icon
            color: field.activeFocus ? field.accent : Theme.softInk
        }

        Text {
            visible: field.length === 0 && field.preeditText === ""
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            text: field.placeholderText
            textFormat: Text.PlainText
            font: field.font
            color: Theme.softInk
            elide: Text.ElideRight
            horizontalAlignment: field.horizontalAlignment
            verticalAlignment: Text.AlignVCenter
        }
    }
}
