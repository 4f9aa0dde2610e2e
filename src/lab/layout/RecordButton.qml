import QtQuick
import Varnel
import Varnel.Theme

// Records the pupil. The Lab keeps it off, its microphone crossed out, while there is none, and
// ticks it once a take of its item has reached the school.
AudioButton {
    id: button

    readonly property bool needsMicrophone: true
    property bool hasMicrophone: true
    property bool isSent

    iconName: hasMicrophone ? "mic" : "mic_off"
    color: Theme.wrong

    SentMark { visible: button.isSent; x: button.size - width + 6; y: -6 }
}
