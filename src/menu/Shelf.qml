import QtQuick
import Varnel
import Varnel.Theme

// The rail that the covers hang from. It scrolls sideways when they do not all fit.
Item {
    id: shelf

    readonly property alias view: view
    readonly property int coverSpacing: 92

    function scrollBy(pixels: real) {
        glide.to = Math.max(0, Math.min(view.contentX + pixels, view.contentWidth - view.width));
        glide.restart();
    }

    height: 410

    Row {
        y: 22

        Repeater { model: 5; Picture { source: "menu/rail" } }
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: Math.max(width, covers.width)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        onDragStarted: glide.stop()

        Row {
            id: covers
            objectName: "Content"
            x: (view.contentWidth - width) / 2
            y: 24
            leftPadding: 170 // Room for the outermost covers to swing.
            rightPadding: leftPadding
            spacing: shelf.coverSpacing

            // A few covers stay centred: they make room for each new one without a jump.
            Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }

        NumberAnimation on contentX { id: glide; running: false; duration: 450; easing.type: Easing.OutCubic }
    }

    component Arrow: RoundButton {
        required property int direction

        y: shelf.height - 20
        color: Theme.gold
        iconName: direction < 0 ? "chevron_left" : "chevron_right"
        iconSize: 48
        onClicked: shelf.scrollBy(direction * 3 * (200 + shelf.coverSpacing))
    }

    Arrow { objectName: "shelfLeft"; direction: -1; x: Theme.margin; visible: !view.atXBeginning }
    Arrow { objectName: "shelfRight"; direction: 1; x: shelf.width - width - Theme.margin; visible: !view.atXEnd }
}
