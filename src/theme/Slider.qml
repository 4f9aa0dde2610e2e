import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider

    property color accent: Theme.blue

    implicitWidth: 400
    implicitHeight: Theme.touchSize
    focusPolicy: Qt.TabFocus
    hoverEnabled: false

    background: Bar {
        y: (slider.height - height) / 2
        width: slider.width
        height: 14
        fillAmount: slider.position
        color: slider.accent
    }

    handle: Box {
        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: 36
        height: 36
        radius: 18
        border { width: slider.pressed || slider.visualFocus ? 12 : 7; color: slider.accent }
    }
}
