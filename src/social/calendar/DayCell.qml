import QtQuick
import Varnel
import Varnel.Theme

Pressable {
    id: cell

    property color color: Theme.mist
    property color textColor: Theme.ink
    // The calendar's grid says how large its days are.
    readonly property real sizeFactor: parent?.sizeFactor ?? 1

    width: parent?.cellWidth ?? 84
    height: parent?.cellHeight ?? 60
    opacity: 1
    onClicked: clicks.click(Qt.LeftButton, 1)
    onDoubleClicked: clicks.click(Qt.LeftButton, 2)

    background: Box { radius: 14 * cell.sizeFactor; color: cell.color }

    Picture { objectName: "picture"; x: 3; y: 3; width: 26 * cell.sizeFactor; height: width; fit: Picture.Contain }
    Heading { anchors.fill: parent; text: cell.text; size: Math.round(Theme.bodySize * cell.sizeFactor); color: cell.textColor }
    TapHandler { acceptedButtons: Qt.RightButton; onTapped: clicks.click(Qt.RightButton, tapCount) }
    CalendarButton { id: clicks }
}
