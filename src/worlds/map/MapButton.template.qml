import QtQuick
import Varnel
import Varnel.Theme
import "parts"

// The way from the book menu into a book's map: a glimpse of its land over its title.
Pressable {
    id: button

    property int book
    property string title

    objectName: "Mapa" + book
    width: 248
    height: 148

    Seasons { id: season; book: button.book }

    Card { anchors.fill: parent; radius: 24 }
    Box { x: 7; y: 7; width: parent.width - 14; height: 96; radius: 18; color: season.ground }

    Picture { x: 40; y: 66; width: 170; height: 34; source: "map/scenery/patch"; recolor: season.recolor }
    Picture { x: 12; y: 14; width: 66; height: 73; source: "map/scenery/tree"; recolor: season.recolor }
    Picture { x: 132; y: 12; width: 104; height: 82; source: "map/scenery/castle" }
    Picture { x: 74; y: 20; width: 57; height: 79; source: "map/child/walk_1" }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        spacing: 8

        Heading { size: 24; color: Theme.teal; Dialogo { textos: ["Mapa", "Map", "Mapa"] } }
        Heading { size: 24; text: button.title }
    }
}
