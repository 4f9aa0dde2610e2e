import QtQuick
import QtQuick.Templates as T

// A button with no look of its own: put a drawing inside. It dips when pressed.
T.AbstractButton {
    focusPolicy: Qt.TabFocus // A tap leaves the caret in the field it was in.
    hoverEnabled: false
    scale: down ? 0.94 : 1
    opacity: enabled ? 1 : 0.5
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusRing { visible: parent.visualFocus }
}
