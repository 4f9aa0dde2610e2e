import QtQuick

// The top of a screen: the way back on the left and the title in a coloured pill.
Item {
    id: bar

    property alias text: title.text
    property alias title: title
    property alias backButton: backButton
    property color color: Theme.blue

    signal back()

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 104

    RoundButton {
        id: backButton
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        color: Theme.paper
        onClicked: bar.back()
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(metrics.advanceWidth + 80, bar.width - 420)
        height: 64
        color: bar.color

        Heading { id: title; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } color: "white" }
        TextMetrics { id: metrics; text: title.text; font: title.font }
    }
}
