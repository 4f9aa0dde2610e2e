import QtQuick

// Which page of a Pager shows.
Row {
    id: dots

    required property Pager pager
    property color color: Theme.blue

    spacing: 8

    Repeater {
        model: dots.pager.count

        Box {
            required property int index
            readonly property bool isCurrent: index === dots.pager.currentIndex

            width: isCurrent ? 32 : 14
            height: 14
            radius: 7
            color: isCurrent ? dots.color : Theme.outline
        }
    }
}
