import QtQuick
import Varnel

// A button that is only an icon: RoundButton { iconName: "close" }
BigButton {
    property int size: 64
    readonly property string source: "theme/round_button_shape" // Its corners take no presses.

    implicitWidth: size
    implicitHeight: size + depth
    radius: size / 2
    iconSize: size * 0.56

    ClicaVazioUI {}
}
