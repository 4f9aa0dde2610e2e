import QtQuick

// How much of something is done, from 0 to 1.
Item {
    id: bar

    property real fillAmount: 0
    property color color: Theme.gold
    property color trackColor: Theme.disabled

    implicitWidth: 320
    implicitHeight: 24

    Box { anchors.fill: parent; radius: height / 2; color: bar.trackColor }

    Box {
        visible: bar.fillAmount > 0
        width: Math.max(height, bar.width * Math.min(1, bar.fillAmount))
        height: bar.height
        radius: height / 2
        color: bar.color
    }
}
