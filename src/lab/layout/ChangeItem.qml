import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: sentence.rowHeight + key.room

    SpeakingParts {
        KeyButton {}
        RowText { id: sentence; x: 294; textFormat: Text.StyledText }
    }

    KeyPanel { id: key; x: 294; y: sentence.rowHeight - 4; width: sentence.width }

    PGOCT_3 {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
        texto: card.modelData.richText
        textoChaveResposta: card.modelData.answer
    }
}
