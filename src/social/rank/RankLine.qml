import QtQuick
import Varnel
import Varnel.Theme
import ".."

// The ranking's four columns: its first four children.
Box {
    id: line

    property alias place: place
    property alias name: name
    property alias school: school
    property alias points: points
    property color textColor: Theme.ink
    property bool headings

    height: 52
    radius: 12

    component Entry: Cell {
        font.family: parent.headings ? Theme.headingFont : Theme.readingFont
        font.bold: parent.headings
        color: parent.textColor
    }

    Entry { id: place; x: 44; width: 64; horizontalAlignment: Text.AlignHCenter }
    Entry { id: name; x: 112; width: (line.width - 232) * 0.56 }
    Entry { id: school; anchors { left: name.right; right: points.left } }
    Entry { id: points; x: line.width - 120; width: 106; horizontalAlignment: Text.AlignRight }
}
