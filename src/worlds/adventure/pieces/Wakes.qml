import QtQuick
import Varnel

// Wakes the piece that holds it when the character comes within `reach` of the piece's x: the
// piece's parts that start switched off then set going. See WakeLine.
Item {
    id: wakes
    property Item piece: parent
    property real reach: 20

    Area { bounds: Qt.rect(-wakes.reach, -20, wakes.reach, 60) }
    WakeLine { piece: wakes.piece }
}
