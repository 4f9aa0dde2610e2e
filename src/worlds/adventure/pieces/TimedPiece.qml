import QtQuick
import Varnel

// A piece that goes to and fro. It keeps time from when the character comes within `wake` of it.
Piece {
    id: timed
    property real seconds: 2
    property real delay: 0
    property real wake: 20

    Wakes { reach: timed.wake }
}
