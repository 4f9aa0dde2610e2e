import QtQuick
import Varnel
import "../pieces"

// Holds the pieces of one stretch of a stage. It stands at the world's origin.
Item {
    id: part
    property real start
    property real length
    property real markerX
    property int partToLoad
    property int partToRemove

    Item {
        Area { bounds: Qt.rect(part.markerX, -5, 1, 40) }
        ControleCenario {
            numParteCenariIntancia: part.partToLoad
            idParteRemovida: part.partToRemove
            vaiInstanciar: part.partToLoad > 0
        }
    }
    Item {
        Area { bounds: Qt.rect(part.start - 14, -9, part.length + 28, 4) }
        AreaGameOver {}
    }
}
