import QtQuick
import Varnel

// The sky and three layers of distance behind a stage; the nearer one is, the faster it passes.
Item {
    id: parallax
    property string scenery
    // The colour in which the nearest layer ends.
    property color floorColor
    // How far the camera has moved right and up from where the stage begins, in pixels.
    property point travelled
    readonly property real margin: (height - 720) / 2

    anchors.fill: parent

    component Layer: Tiles {
        property string art
        property real pace
        property real rest

        source: "adventure/" + parallax.scenery + "/" + art
        width: parallax.width
        y: Math.round(parallax.margin + rest + parallax.travelled.y * pace)
        shift: Qt.point(parallax.travelled.x * pace, 0)
    }

    Picture { y: Math.round(parallax.margin) - 120; source: "adventure/" + parallax.scenery + "/sky" }
    Layer { art: "clouds"; pace: 0.04; rest: 30; height: 240 }
    Layer { art: "far"; pace: 0.1; rest: 110; height: 420 }
    Layer { id: near; art: "near"; pace: 0.24; rest: 220; height: 400 }
    Rectangle { y: near.y + near.height; width: parallax.width; height: parallax.height; color: parallax.floorColor }
}
