import QtQuick
import Varnel

Particles {
    pictures: [1, 2, 3, 4].map(number => "adventure/pieces/confetti" + number)
    burst: 36; speed: 9; spread: 130; gravity: 9; size: 0.36; lifeSeconds: 2
}
