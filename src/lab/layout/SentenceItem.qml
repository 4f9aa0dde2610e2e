import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: sentence.rowHeight

    SpeakingParts {
        buttonsY: (card.height - 62) / 2

        RowText { id: sentence; x: 228 }
    }

    PGOT_1 {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
        texto: card.modelData.text
    }
}
