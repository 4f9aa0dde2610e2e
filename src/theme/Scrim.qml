import QtQuick

// A Blocker that dims what it covers and takes the keyboard from it while it shows.
Blocker {
    id: scrim

    property Item focusBefore

    function takeFocus() {
        focusBefore = Window.activeFocusItem;
        forceActiveFocus();
    }

    onVisibleChanged: visible ? takeFocus() : focusBefore?.visible && focusBefore.forceActiveFocus()

    Rectangle { anchors.fill: parent; color: Theme.scrim }
}
