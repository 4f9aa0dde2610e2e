import QtQuick
import Varnel.Theme

// Shows for as long as a sound plays or the microphone is open.
Item {
    id: group

    property bool recording
    property bool ownVoice
    readonly property color accent: recording ? Theme.wrong : ownVoice ? Theme.teal : Theme.blue

    objectName: "BarrasAudio"

    Icon {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        name: group.recording ? "mic" : group.ownVoice ? "headset" : "volume_up"
        color: group.accent
    }

    Heading {
        x: 70
        height: parent.height
        size: 26
        text: group.recording ? "Speak now!" : group.ownVoice ? "That's you!" : "Listen..."
        color: group.accent
    }

    Bar {
        objectName: "barraAudioTempo"
        anchors { left: parent.left; right: buttons.left; leftMargin: 236; rightMargin: 18; verticalCenter: parent.verticalCenter }
        color: group.accent
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 8

        RoundButton { objectName: "Pause_btn"; size: 56; iconName: "pause" }
        BigButton { objectName: "Stop_btn"; width: 140; height: 62; radius: 28; text: "Stop"; iconName: "stop"; color: group.accent }
    }
}
