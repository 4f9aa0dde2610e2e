import QtQuick
import Varnel.Theme

// Rings the card whose sound is playing or whose answer is being recorded.
Box {
    anchors.fill: parent
    radius: parent.radius
    color: "transparent"
    border { width: 5; color: Theme.gold }
}
