import QtQuick
import Varnel

Piece {
    id: prop
    property string art

    z: -2
    Sprite { art: "props/" + prop.art }
}
