import QtQuick
import Varnel
import "../pieces"

// A wall to slide down and to jump off with the up key.
Piece {
    id: wall
    property real rise

    Node.layer: "wall"
    Area { bounds: Qt.rect(0, 0, 1, wall.rise); isTrigger: false }
    Pattern { art: "works/soil"; y: -height; width: wall.unit; height: wall.rise * wall.unit }
}
