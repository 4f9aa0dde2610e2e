import QtQuick
import Varnel

// The root of everything that a stage layout places. `at` is in world units; sizes are pixels.
Item {
    property point at
    readonly property real unit: Node.scene.unit
    // The folder of the stage's own drawings.
    readonly property string scenery: Node.scene.scenery
    // How far down, in pixels, ground and rivers must reach to leave the screen.
    readonly property real depth: (at.y + 14) * unit

    Node.position: at
}
