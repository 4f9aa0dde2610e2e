import QtQuick
import QtQuick.Templates as T
import Varnel.Theme

// One statement of a TrueFalseSheet, which knows these children by their positions.
Item {
    id: item

    required property QtObject sheet

    width: parent.width
    height: 62

    BodyText { width: toggle.x - 12; height: parent.height; size: 25; fontSizeMode: Text.Fit; minimumPixelSize: Theme.smallSize }

    T.AbstractButton {
        id: toggle
        objectName: item.objectName + "-toggle"
        anchors.right: parent.right
        width: 72
        height: 62
        scale: down ? 0.94 : 1
        checkable: true
        checked: true // So the first tap says "true".
        focusPolicy: Qt.TabFocus
        onToggled: item.sheet.TrueFalse(toggle)

        Box {
            id: box

            readonly property bool isMarked: !Qt.colorEqual(color, "white")

            anchors.fill: parent
            radius: 16
            border { width: isMarked ? 0 : 3; color: Theme.outline }

            // A restored "false" only colours the box, so its letter is there from the start.
            Heading { visible: box.isMarked; anchors.fill: parent; text: "F"; size: 36; color: "white" }
            Heading { visible: !box.isMarked; anchors.fill: parent; text: "?"; color: Theme.softInk }
        }

        FocusRing { visible: toggle.visualFocus }
    }
}
