import QtQuick
import Varnel
import Varnel.Theme

Pressable {
    id: entry

    property bool isFolder

    width: parent?.width ?? 0
    height: 140
    scale: down ? 0.98 : 1
    onClicked: item.clicou(label)

    Card { anchors.fill: parent }

    Box {
        id: badge
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
        radius: entry.isFolder ? 24 : 46
        color: entry.isFolder ? Theme.gold : Theme.blue

        Icon {
            anchors.centerIn: parent
            size: 56
            name: entry.isFolder ? "library_music" : "play_arrow"
            color: entry.isFolder ? Theme.ink : "white"
        }
    }

    Heading {
        id: label
        anchors { left: badge.right; right: arrow.left; margins: 26; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        size: 36
        text: entry.text
    }

    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        size: 48
        name: "chevron_right"
        color: Theme.softInk
    }

    ItemLista { id: item }
}
