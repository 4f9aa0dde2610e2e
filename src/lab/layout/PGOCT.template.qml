import QtQuick
import Varnel
import Varnel.Theme

// One item of a QuestionGroup, which fills in its names and texts.
Card {
    id: card

    readonly property real rowHeight: Math.max(124, question.height + 24)

    width: parent.width
    height: rowHeight + key.room
    radius: 26

    SpeakingParts {
        buttonsY: (card.rowHeight - 62) / 2

        KeyButton {}
        BodyText { id: question; x: 288; y: (card.rowHeight - height) / 2; width: parent.width - x - 14 }
    }

    KeyPanel { id: key; x: 16; y: card.rowHeight - 4; width: parent.width - 32 }
    AudioGlow { visible: card.parent.currentAudio.replace("-A-", "-") === card.objectName }
    PGOCT_1 { tempoDeGravacao: 9 }
}
