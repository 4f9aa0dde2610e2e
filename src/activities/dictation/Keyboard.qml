import QtQuick
import Varnel
import Varnel.Theme

Card {
    id: board

    property alias input: keys.input
    property bool capitals: true

    width: 1184
    height: 332
    color: Theme.ink

    TecladoFuncoesDictation { id: keys }

    component Key: Pressable {
        id: key

        property color color: Theme.paper
        property alias label: label
        // Drawn in place of the label.
        property string iconName

        width: 81
        height: 69
        focusPolicy: Qt.NoFocus
        scale: 1
        onClicked: keys.ClicouTecla(key)

        background: Box { y: 6; width: key.width; height: key.height - 6; radius: 16; color: Qt.darker(key.color, 1.35) }

        Box {
            y: key.down ? 5 : 0
            width: key.width
            height: key.height - 6
            radius: 16
            color: key.down ? Theme.gold : key.color

            Text {
                id: label
                anchors.centerIn: parent
                text: key.text
                textFormat: Text.PlainText
                color: key.iconName ? "transparent" : Theme.ink
                font { family: Theme.readingFont; pixelSize: 34; bold: true }
            }

            Icon { visible: key.iconName !== ""; anchors.centerIn: parent; name: key.iconName; size: 38 }
        }
    }

    component Mark: Key { color: "#BFE3FA" }

    // The keys with these numbers. The keyboard's component gives them their labels.
    component Run: Repeater {
        Key {
            required property int modelData
            objectName: "t" + modelData
        }
    }

    component KeyRow: Row { anchors.horizontalCenter: parent.horizontalCenter; spacing: 8 }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 8

        KeyRow {
            Run { model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0] }
            Mark { text: "-" }
            Key { objectName: "keyDelete"; text: "←"; iconName: "backspace"; width: 170; color: "#FFB9AE"; autoRepeat: true }
        }

        KeyRow {
            Run { model: [10, 11, 12, 13, 14, 15, 16, 17, 18, 19] }
            Mark { text: "!" }
            Mark { text: "?" }
        }

        KeyRow {
            Run { model: [20, 21, 22, 23, 24, 25, 26, 27, 28] }
            Mark { text: "'" }
            Mark { text: ":" }
        }

        KeyRow {
            Key { objectName: "keyShift"; text: "↑"; iconName: "arrow_upward"; width: 126; color: board.capitals ? Theme.gold : Theme.outline }
            Run { model: [29, 30, 31, 32, 33, 34, 35] }
            Mark { text: "," }
            Mark { text: "." }
            // On its side, the bracket is the sign of the space bar.
            Mark { objectName: "keySpace"; text: "]"; width: 214; label { rotation: 90; font.pixelSize: 64; font.bold: false } }
        }
    }
}
