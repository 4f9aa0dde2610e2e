import QtQuick
import Varnel

// A piece that goes to and fro.
Piece {
    property real seconds: 2
    property real delay: 0
}
