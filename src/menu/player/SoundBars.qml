import QtQuick
import Varnel.Theme

// Bars that dance for as long as they are shown.
Row {
    id: bars

    height: 130
    spacing: 12

    Repeater {
        model: [
            { top: 130, beat: 420, color: Theme.blue },
            { top: 96, beat: 300, color: Theme.sky },
            { top: 116, beat: 520, color: Theme.purple },
            { top: 76, beat: 360, color: Theme.gold },
            { top: 56, beat: 460, color: Theme.teal }
        ]

        Box {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 24
            radius: 10
            color: modelData.color

            SequentialAnimation on height {
                running: bars.visible
                loops: Animation.Infinite

                NumberAnimation { to: modelData.top; duration: modelData.beat; easing.type: Easing.InOutSine }
                NumberAnimation { to: 24; duration: modelData.beat; easing.type: Easing.InOutSine }
            }
        }
    }
}
