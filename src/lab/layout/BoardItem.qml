import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    height: 132

    SpeakingParts { buttonsX: 20; buttonsY: 35 }
    Heading { x: 236; y: 12; text: card.modelData.heading; size: 24; color: Theme.teal }

    Row {
        x: 236
        y: 54
        spacing: 12

        Repeater {
            model: card.modelData.words

            Box {
                required property string modelData

                width: word.width + 44
                height: 60
                radius: 18
                color: Theme.mist

                BodyText { id: word; anchors.centerIn: parent; text: parent.modelData; size: 28 }
            }
        }
    }

    PGO_QUADRO_PALAVRAS {
        nomeSomPlay: card.modelData.name
        nomeAtividade: card.modelData.recording
        tempoDeGravacao: card.modelData.seconds
    }
}
