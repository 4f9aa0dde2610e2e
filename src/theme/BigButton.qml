import QtQuick

// The raised button: BigButton { text: "Play"; iconName: "play_arrow"; color: Theme.right }
Pressable {
    id: button

    property color color: Theme.blue
    property color textColor: color.hslLightness > 0.59 ? Theme.ink : "white"
    property string iconName
    property int iconSize: 32
    property int textSize: Theme.buttonSize
    property int radius: Theme.radius
    readonly property color faceColor: !enabled ? Theme.disabled : Qt.colorEqual(color, Theme.right) ? Theme.deepRight : color
    readonly property color inkColor: enabled ? textColor : Theme.softInk
    readonly property int iconRoom: iconName ? iconSize + (text ? 10 : 0) : 0
    readonly property int depth: 6

    implicitWidth: Math.max(160, metrics.advanceWidth + iconRoom + 56)
    implicitHeight: 66
    scale: 1
    opacity: 1

    background: Box {
        y: button.depth
        width: button.width
        height: button.height - button.depth
        radius: button.radius
        color: Qt.darker(button.faceColor, 1.35)
    }

    TextMetrics {
        id: metrics
        text: button.text
        font { family: Theme.headingFont; pixelSize: button.textSize; bold: true }
    }

    Box {
        y: button.down ? button.depth - 1 : 0
        width: button.width
        height: button.height - button.depth
        radius: button.radius
        color: button.faceColor

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon {
                visible: button.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                size: button.iconSize
                color: button.inkColor
            }

            Heading {
                visible: button.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(metrics.advanceWidth + 2, button.width - button.iconRoom - 16)
                text: button.text
                size: button.textSize
                color: button.inkColor
            }
        }
    }
}
