import QtQuick

// Scrolls a long list up and down. Only the rows in sight are made and laid out, so a list of any
// length costs a frame no more than a screenful does.
ListView {
    id: list

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true

    ScrollMark { view: list }
}
