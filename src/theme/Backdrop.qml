import QtQuick
import Varnel

// Sky, clouds and hills behind a screen.
Item {
    anchors.fill: parent

    Picture { anchors.fill: parent; source: "theme/sky" }
    Picture { x: parent.width * 0.04; y: 130; width: 240; height: 108; source: "theme/cloud" }
    Picture { x: parent.width * 0.74; y: 96; width: 170; height: 76; source: "theme/cloud" }
    Picture { x: parent.width * 0.84; y: 230; width: 210; height: 94; source: "theme/cloud" }
    Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } source: "theme/hills" }
}
