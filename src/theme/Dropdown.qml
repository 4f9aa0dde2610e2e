import QtQuick
import Varnel

// One choice among `options`. The list opens over the whole scene, so no scroller can clip it.
Pressable {
    id: dropdown

    property list<string> options
    property int index: 0
    property color accent: Theme.blue
    property bool open: false

    // The user picked another option.
    signal chosen(int index)

    function pick(option: int) {
        open = false;
        if (option !== index) {
            index = option;
            chosen(option);
        }
    }

    implicitWidth: 300
    implicitHeight: 60
    text: options[index] ?? ""
    scale: 1
    onClicked: open = true
    onVisibleChanged: open = false

    background: Box {
        radius: Theme.radius - 4
        color: dropdown.down ? Theme.mist : "white"
        border { width: 3; color: dropdown.open ? dropdown.accent : Theme.outline }
    }

    component Caption: BodyText {
        anchors { fill: parent; leftMargin: 18; rightMargin: 46 }
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
        lineHeight: 1
        bottomPadding: 0
    }

    component Mark: Icon {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
    }

    Caption { text: dropdown.text }
    Mark { name: "expand_more"; color: dropdown.accent }

    Loader {
        active: dropdown.open

        sourceComponent: MouseArea {
            id: outside

            readonly property point corner: dropdown.mapToItem(parent, 0, 0)

            parent: dropdown.Node.scene
            anchors.fill: parent
            z: 2000
            onClicked: dropdown.open = false

            Box {
                x: outside.corner.x
                y: Math.max(8, Math.min(outside.corner.y + dropdown.height + 4, outside.height - height - 8))
                width: dropdown.width
                height: Math.min(dropdown.options.length, 6.5) * Theme.touchSize + 16
                radius: Theme.radius - 4
                border { width: 3; color: dropdown.accent }

                ScrollArea {
                    anchors { fill: parent; margins: 8 }
                    spacing: 0

                    Repeater {
                        model: dropdown.options.length

                        Pressable {
                            id: option

                            required property int index

                            objectName: "option" + index
                            width: parent.width
                            height: Theme.touchSize
                            text: dropdown.options[index] ?? ""
                            onClicked: dropdown.pick(index)

                            background: Box { visible: option.index === dropdown.index; radius: 10; color: Theme.mist }

                            Caption { text: option.text }
                            Mark { visible: option.index === dropdown.index; name: "check"; color: dropdown.accent }
                        }
                    }
                }
            }
        }
    }
}
