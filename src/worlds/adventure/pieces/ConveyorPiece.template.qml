import QtQuick
import Varnel

Piece {
    id: conveyor
    property real length
    property real travelled: 0

    z: 1
    Node.tag: "Esteira"
    Area { bounds: Qt.rect(0, 0, conveyor.length, 0.3) }
    Pattern {
        art: "pieces/belt"
        y: -0.1 * conveyor.unit
        width: conveyor.length * conveyor.unit
        height: 0.6 * conveyor.unit
        shift: Qt.point(conveyor.travelled * conveyor.unit, 0)
    }
    Drawing { art: "pieces/roller"; at: Qt.point(0, -0.55) }
    Drawing { art: "pieces/roller"; at: Qt.point(conveyor.length, -0.55) }
    NumberAnimation on travelled { from: 0; to: 7; duration: 1000; loops: Animation.Infinite }
}
