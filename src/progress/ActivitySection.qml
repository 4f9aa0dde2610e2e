import QtQuick
import Varnel
import Varnel.Theme

// A card of the activity list: what the activity is, above the room for its buttons.
Card {
    id: section

    default property alias buttons: room.data
    property alias title: title.text
    property alias hints: hints.textos
    property alias iconName: icon.name
    property color accent

    data: [
        Box {
            id: badge
            x: 28
            y: 26
            width: 72
            height: 72
            radius: 36
            color: Qt.alpha(section.accent, 0.14)

            Icon { id: icon; anchors.centerIn: parent; size: 44; color: section.accent }
        },

        Column {
            anchors { left: badge.right; leftMargin: 16; verticalCenter: badge.verticalCenter }

            Heading { id: title; size: 36; color: section.accent }
            BodyText { size: 22; color: Theme.softInk; Dialogo { id: hints } }
        },

        Item { id: room; anchors { fill: parent; margins: 28; topMargin: 126 } }
    ]
}
