import QtQuick

// One copy of its child for each item of the page.
Grid {
    id: grid

    required property var page
    property string currentAudio
    default property alias delegate: repeater.delegate
    readonly property real cellWidth: (width - spacing * (columns - 1)) / columns

    columns: page.items.length % 3 === 0 ? 3 : 4
    spacing: 16

    data: Repeater { id: repeater; model: grid.page.items }
}
