import QtQuick
import Varnel
import Varnel.Theme

// The embedded player: the picture over a row of controls.
Scrim {
    id: theater

    property alias player: player
    property alias loading: loading
    readonly property int stepFrames: 5

    signal closed()

    Rectangle { anchors.fill: parent; color: Theme.ink }

    Picture {
        id: picture
        anchors { fill: parent; margins: 16; leftMargin: 112; rightMargin: 112; bottomMargin: controls.height }
        fit: Picture.Contain
    }

    Item {
        id: controls
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 112
        enabled: !loading.visible

        Row {
            anchors.centerIn: parent
            spacing: 20

            RoundButton {
                objectName: "btRecua"
                color: Theme.paper
                iconName: "fast_rewind"
                onPressedChanged: seekBar.Avanca(pressed ? -theater.stepFrames : 0)
            }

            BigButton {
                objectName: "btPlayPausa"
                width: 130
                height: 70
                color: Theme.gold
                onClicked: seekBar.PausaPlay()

                Heading { id: playLabel; anchors { fill: parent; bottomMargin: parent.down ? -4 : 6 } size: 30 }
            }

            RoundButton {
                objectName: "btAvanca"
                color: Theme.paper
                iconName: "fast_forward"
                onPressedChanged: seekBar.Avanca(pressed ? theater.stepFrames : 0)
            }

            Item { width: 8; height: 1 }

            MouseArea {
                objectName: "seekArea"
                width: theater.width / 1.8
                height: 70
                onPressedChanged: pressed ? seekBar.InicioToqueBarra() : seekBar.FimToqueBarra()

                Box {
                    anchors { fill: filled; margins: -5 }
                    radius: 8
                    color: Theme.softInk
                }

                Rectangle {
                    id: filled
                    objectName: "barra"
                    Node.pivot: Qt.point(0, 0.5)
                    y: 26
                    width: parent.width
                    height: 14
                    color: Theme.gold

                    Barra { id: seekBar; videoPlayer: player; playPausaTxt: playLabel }
                }
            }
        }
    }

    Spinner { id: loading; anchors.centerIn: picture }

    RoundButton {
        objectName: "btFechaVideo"
        x: Theme.margin
        y: 17
        color: Theme.paper
        iconName: "close"
        onClicked: theater.closed()
    }

    VideoPlayer { id: player; screen: picture }
}
