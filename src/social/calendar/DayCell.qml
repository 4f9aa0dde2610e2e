import QtQuick
import Varnel
import Varnel.Theme

Pressable {
    id: cell

    property color color: Theme.mist
    property color textColor: Theme.ink

    width: 84
    height: 60
    opacity: 1
    onClicked: clicks.click(Qt.LeftButton, 1)
    onDoubleClicked: clicks.click(Qt.LeftButton, 2)

    background: Box { radius: 14; color: cell.color }

    Picture { objectName: "picture"; x: 3; y: 3; width: 26; height: 26; fit: Picture.Contain }
    Heading { anchors.fill: parent; text: cell.text; size: Theme.bodySize; color: cell.textColor }
    TapHandler { acceptedButtons: Qt.RightButton; onTapped: clicks.click(Qt.RightButton, tapCount) }
    CalendarButton { id: clicks }
}
