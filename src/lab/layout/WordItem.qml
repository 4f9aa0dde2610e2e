import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: 206

    ItemPicture { id: picture; x: 14; y: 16; width: 104; height: 104 }

    SpeakingParts {
        buttonsX: (width - 188) / 2
        buttonsY: 132

        BodyText { x: 128; y: 12; width: parent.width - x - 8; height: 112; size: 26; fontSizeMode: Text.Fit; minimumPixelSize: Theme.smallSize; wrapMode: Text.WordWrap; text: card.modelData.text }
    }

    PGOTI_1 {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
        texto: card.modelData.text
        imagem: picture
        rawimage: picture
        uRL_imagem: card.modelData.picture
        forcarTamanhoImagem: true
        tamanhoImagem: Qt.point(104, 104)
    }
}
