import QtQuick
import Varnel
import Varnel.Theme

Card {
    id: view

    property TrackPlayer controller
    property alias slider: slider
    property alias equalizer: equalizer
    property alias loadingSign: loadingSign
    property alias bookTitle: bookTitle
    property alias trackName: trackName
    property alias elapsed: elapsed
    property alias total: total
    property alias playButton: playButton
    property alias repeatButton: repeatButton

    width: 880
    height: 540

    Picture { id: headphones; y: 20; anchors.horizontalCenter: parent.horizontalCenter; source: "menu/modules/audio" }

    Item {
        id: equalizer
        anchors.fill: headphones

        SoundBars { anchors { right: parent.left; verticalCenter: parent.verticalCenter } layoutDirection: Qt.RightToLeft }
        SoundBars { anchors { left: parent.right; verticalCenter: parent.verticalCenter } }
    }

    Heading { id: trackName; x: 40; y: 226; width: parent.width - 80; size: 36 }
    Heading { id: bookTitle; x: 40; y: 276; width: parent.width - 80; size: Theme.bodySize; color: Theme.softInk }

    Row {
        y: 316
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Heading { id: elapsed; objectName: "textoTempo0"; width: 84; height: slider.height; size: Theme.bodySize; text: "00:00" }
        Slider { id: slider; width: 620; onPressedChanged: view.controller.mexeuBolinha(pressed ? 1 : 2) }
        Heading { id: total; objectName: "textoTempo1"; width: 84; height: slider.height; size: Theme.bodySize; text: "00:00" }
    }

    RoundButton {
        id: playButton
        y: 392
        anchors.horizontalCenter: parent.horizontalCenter
        size: 108
        iconName: "play_arrow"
        onClicked: view.controller.Pausa()
    }

    RoundButton {
        objectName: "btAnterior"
        anchors { right: playButton.left; rightMargin: 32; verticalCenter: playButton.verticalCenter }
        size: 80
        color: Theme.gold
        iconName: "skip_previous"
        onClicked: view.controller.Proxima(false)
    }

    RoundButton {
        objectName: "btProxima"
        anchors { left: playButton.right; leftMargin: 32; verticalCenter: playButton.verticalCenter }
        size: 80
        color: Theme.gold
        iconName: "skip_next"
        onClicked: view.controller.Proxima(true)
    }

    Spinner { id: loadingSign; Node.active: false; x: 48; anchors.verticalCenter: playButton.verticalCenter; width: 64; height: 64 }

    RoundButton {
        id: repeatButton
        anchors { right: parent.right; rightMargin: 48; verticalCenter: playButton.verticalCenter }
        color: iconName === "repeat" ? Theme.mist : Theme.right
        iconName: "repeat"
        onClicked: view.controller.Repete()
    }
}
