import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: 206

    ItemPicture { id: picture; x: 22; y: 33; width: 140; height: 140 }
    SpeakingParts { buttonsX: width - 208; buttonsY: 72 }

    PGOI_1 {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
        imagem: picture
        rawimage: picture
        uRL_imagem: card.modelData.picture
        forcarTamanhoImagem: true
        tamanhoImagem: Qt.point(140, 140)
    }
}
