import QtQuick
import Varnel

// A card over the dimmed screen that stacks its children. It is inactive until code shows it.
Scrim {
    id: dialog

    default property alias rows: column.data
    property alias card: card
    property alias spacing: column.spacing
    property int cardWidth: 640

    Node.active: false

    data: Card {
        id: card
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: column.height + 80

        Column { id: column; anchors.centerIn: parent; width: parent.width - 80; spacing: Theme.margin }
    }
}
