import QtQuick
import Varnel

Picture {
    id: spinner

    source: "theme/spinner"
    width: 96
    height: 96

    NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: spinner.visible }
}
