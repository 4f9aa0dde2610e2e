import QtQuick
import Varnel

Piece {
    id: prop
    property string art

    z: -2
    Drawing { art: "props/" + prop.art }
}
