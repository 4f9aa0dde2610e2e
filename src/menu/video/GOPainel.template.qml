import QtQuick
import Varnel
import Varnel.Theme

// The thumbnails under the open lesson.
Item {
    id: panel

    // From this item's top down to the middle of the open row.
    property real rowOffset

    Node.pivot: Qt.point(0.5, 1)
    width: parent?.width ?? 0
    height: 284

    Box {
        y: panel.rowOffset + 36
        width: panel.width
        height: panel.height
        radius: Theme.radius
        color: Theme.mist

        Flickable {
            id: strip
            anchors { fill: parent; margins: 14 }
            contentWidth: Math.max(width, thumbnails.width)
            flickableDirection: Flickable.HorizontalFlick
            interactive: thumbnails.width > width
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row { id: thumbnails; objectName: "thumbnails"; x: (strip.contentWidth - width) / 2; spacing: 20 }
        }
    }
}
