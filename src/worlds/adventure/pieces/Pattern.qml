import QtQuick
import Varnel

// A drawing of the Adventure repeated over an area, at the scale of a Sprite.
Tiles {
    property string art

    source: "adventure/" + art
    tileScale: Node.scene.unit / 100
}
