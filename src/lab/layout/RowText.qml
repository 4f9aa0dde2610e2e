import QtQuick
import Varnel
import Varnel.Theme

// The text of an item that takes a whole row, to the right of its buttons.
BodyText {
    readonly property real rowHeight: Math.max(86, height + 24)

    y: (rowHeight - height) / 2
    width: parent.width - x - 24
    size: 28
}
