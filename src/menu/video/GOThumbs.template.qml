import QtQuick
import Varnel
import Varnel.Theme

Pressable {
    width: 344
    height: 256
    onClicked: entry.ClicouPlay()

    Box { anchors.fill: parent; radius: 16; color: "white"; border { width: 2; color: Theme.outline } }
    Picture { id: still; x: 12; y: 12; width: 320; height: 180; fit: Picture.Contain; source: "menu/modules/videos" }

    Box {
        anchors { right: still.right; bottom: still.bottom; margins: 8 }
        width: 56
        height: 56
        radius: 28
        color: Theme.blue
        border { width: 3; color: "white" }

        Icon { anchors.centerIn: parent; size: 38; name: "play_arrow"; color: "white" }
    }

    Heading {
        id: label
        anchors { left: still.left; right: still.right; top: still.bottom; bottom: parent.bottom }
        size: Theme.buttonSize
        text: "Video"
    }

    VideoEntry { id: entry; caption: label; picture: still }
}
