import QtQuick

// Stacks its children and scrolls them up and down. `content` is the parent for rows made by code.
Flickable {
    id: area

    default property alias rows: column.data
    property alias content: column
    property alias spacing: column.spacing

    contentWidth: width
    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true

    flickableData: [
        Column { id: column; width: area.width; spacing: 12 },

        ScrollMark { view: area }
    ]
}
