import QtQuick
import Varnel

Item {
    Node.rotation: 90
    Particles {
        pictures: ["adventure/pieces/puff", "adventure/pieces/flash"]
        burst: 6; speed: 3; spread: 110; size: 0.8; lifeSeconds: 0.35
        playOnEnable: true; destroyWhenDone: true
    }
}
