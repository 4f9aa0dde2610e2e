import QtQuick
import Varnel
import Varnel.Theme

// One turn of a dialogue: the partner's words, or the cue for the pupil's.
Box {
    id: bubble

    required property var turn
    required property real widest
    property bool isCurrent
    property bool isSent
    readonly property bool isPupil: turn.role === "pupil"

    width: words.x + words.width + 22
    height: Math.max(55, words.height + 14)
    radius: 20
    color: isPupil ? Theme.teal : Theme.paper
    border { width: isCurrent ? 5 : 0; color: Theme.gold }

    Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; size: 28; name: bubble.isPupil ? "mic" : "record_voice_over"; color: speaker.color }
    Heading { id: speaker; x: 52; anchors.verticalCenter: parent.verticalCenter; size: 22; text: bubble.turn.speaker; color: bubble.isPupil ? "white" : Theme.blue }

    BodyText {
        id: words
        x: speaker.x + speaker.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(metrics.advanceWidth + 4, bubble.widest - x - 22)
        text: bubble.turn.text
        font.italic: bubble.isPupil
        color: bubble.isPupil ? "white" : Theme.ink
    }

    TextMetrics { id: metrics; text: words.text; font: words.font }
    SentMark { visible: bubble.isSent; x: bubble.width - width + 6; y: -6 }
}
