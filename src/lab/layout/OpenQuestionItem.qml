import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: question.rowHeight + (keys.height > 0 ? keys.height + 12 : 0)

    SpeakingParts {
        KeyButton {}
        RowText { id: question; x: 294 }
    }

    Flow {
        id: keys
        x: 16
        y: question.rowHeight - 2
        width: parent.width - 32
        spacing: 8

        Repeater {
            model: card.modelData.answers.length

            KeyPanel { width: (keys.width - keys.spacing) / 2 }
        }
    }

    PGOCT_VARIAS_CHAVES {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
        texto: card.modelData.text
        textoChavesResposta: card.modelData.answers
        conteudoResposta: keys
    }
}
