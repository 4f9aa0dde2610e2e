import QtQuick
import Varnel

// A drawing of the Adventure repeated over an area, at the scale of a Drawing.
Tiles {
    property string art

    source: "adventure/" + art
    tileScale: Node.scene.unit / 100
}
