import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: 176 + key.room

    SpeakingParts {
        buttonsX: 176
        buttonsY: 100

        KeyButton {}
        BodyText { x: 176; y: 12; width: parent.width - x - 16; height: 82; size: 26; text: card.modelData.text }
        ItemPicture { id: picture; x: 20; y: 20; width: 136; height: 136 }
    }

    KeyPanel { id: key; x: 16; y: 174; width: parent.width - 32 }

    PGOCTI_1 {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
        texto: card.modelData.text
        textoChaveResposta: card.modelData.answer
        rawimage: picture
        uRL_imagem: card.modelData.picture
        forcarTamanhoImagem: true
        tamanhoImagem: Qt.point(136, 136)
    }
}
