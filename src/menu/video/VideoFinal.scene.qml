import QtQuick
import Varnel
import Varnel.Theme

Scene {
    Backdrop {}

    // What shows while the video loads, and stays if it never comes.
    Column {
        visible: !video.visible
        anchors { centerIn: parent; verticalCenterOffset: -70 }
        spacing: Theme.margin

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; size: 128; text: "🏆" }
        Heading {
            size: 56

            Dialogo { textos: ["Aventura concluída!", "Adventure complete!", "¡Aventura completada!"] }
        }
    }

    Rectangle {
        id: video
        visible: picture.implicitWidth > 0
        anchors.fill: parent
        color: Theme.ink

        Picture { id: picture; anchors.fill: parent; fit: Picture.Contain }
    }

    BigButton {
        id: ok
        Node.active: false
        anchors { right: parent.right; top: parent.top; margins: 36 }
        color: Theme.gold
        iconName: "check"
        text: "OK"
        onClicked: controller.clickBtOK()
    }

    VideoPlayer { id: player; screen: picture }
    VideoFinal { id: controller; videoPlayer: player; btOK: ok }
}
