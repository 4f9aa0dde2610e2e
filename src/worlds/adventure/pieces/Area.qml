import QtQuick
import Varnel

// A trigger area, given by its lower left corner and its size in world units.
BoxCollider {
    property rect bounds

    isTrigger: true
    size: Qt.size(bounds.width, bounds.height)
    offset: Qt.point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2)
}
