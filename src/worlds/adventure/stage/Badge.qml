import QtQuick
import Varnel
import Varnel.Theme

// A figure of the heads-up display, after an icon or a drawing.
Box {
    id: badge
    property alias label: label
    property alias text: label.text
    property string iconName
    property string picture
    property color iconColor: Theme.blue

    height: 56
    radius: height / 2
    color: Theme.paper
    Icon { visible: badge.iconName; x: 14; y: 10; name: badge.iconName; size: 36; color: badge.iconColor }
    Picture { x: 10; y: 6; width: 44; height: 44; source: badge.picture }
    Heading {
        id: label
        anchors { fill: parent; leftMargin: 54; rightMargin: 18 }
        size: 28
    }
}
