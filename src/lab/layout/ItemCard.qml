import QtQuick
import Varnel
import Varnel.Theme

// An item in an ItemGrid.
Card {
    required property var modelData

    objectName: modelData.name
    width: parent.cellWidth
    radius: 26
}
