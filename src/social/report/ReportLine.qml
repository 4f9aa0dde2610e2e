import QtQuick
import Varnel
import Varnel.Theme
import ".."

// The report's seven columns: its seven children.
Box {
    id: line

    property bool headings
    property var cells: []

    width: parent.width - 12
    height: 42
    radius: 10

    // `from` and `to` are shares of the line's width.
    component Entry: Cell {
        required property real from
        required property real to
        required property int column

        x: parent.width * from
        width: parent.width * (to - from)
        font.family: parent.headings ? Theme.headingFont : Theme.readingFont
        font.bold: parent.headings
        color: parent.headings ? "white" : Theme.ink
        text: line.cells[column] ?? ""
    }

    Entry { column: 0; from: 0.008; to: 0.135 }
    Entry { column: 1; from: 0.135; to: 0.24 }
    Entry { column: 2; from: 0.24; to: 0.48 }
    Entry { column: 3; from: 0.48; to: 0.64 }
    Entry { column: 4; from: 0.64; to: 0.795 }
    Entry { column: 5; from: 0.795; to: 0.895; horizontalAlignment: Text.AlignHCenter }
    Entry { column: 6; from: 0.895; to: 0.995; horizontalAlignment: Text.AlignHCenter }
}
