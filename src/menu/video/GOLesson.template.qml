import QtQuick
import Varnel
import Varnel.Theme

// A lesson's row. It waits out of sight until it is given its place.
Pressable {
    id: row

    readonly property color inkColor: checked ? "white" : Theme.ink

    Node.position: Qt.point(0, 100)
    width: parent?.width ?? 0
    height: Theme.touchSize
    scale: 1
    onClicked: entry.Clicou()

    Box {
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        radius: 18
        color: row.checked ? Theme.blue : row.down ? Theme.mist : Theme.paper
        border { width: row.checked ? 0 : 2; color: Theme.outline }
    }

    Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "movie"; color: row.checked ? Theme.gold : Theme.blue }

    Heading {
        anchors { fill: parent; leftMargin: 66; rightMargin: 66 }
        horizontalAlignment: Text.AlignLeft
        size: Theme.buttonSize
        color: row.inkColor
        text: row.text
    }

    Icon {
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        name: row.checked ? "expand_less" : "expand_more"
        color: row.inkColor
    }

    VideoEntry { id: entry }
}
