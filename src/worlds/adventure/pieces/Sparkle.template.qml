import QtQuick
import Varnel

Item {
    z: 2
    Particles {
        pictures: ["adventure/pieces/spark", "adventure/pieces/star"]
        burst: 10; speed: 4.5; size: 0.45; lifeSeconds: 0.5
        playOnEnable: true
    }
    AutoDestroy { tempo: 0.5 }
}
