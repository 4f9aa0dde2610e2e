import QtQuick
import Varnel
import Varnel.Theme

// The stage-selection panel. The stage manager unlocks the thumbnails.
Dialog {
    id: choice
    property ScriptGeralAdv manager
    property var thumbnails: [first, second, third, ending]

    component Thumbnail: Pressable {
        id: thumbnail
        property int number
        property string title

        objectName: "miniatura" + number
        width: 240
        height: 256
        enabled: number === 0
        opacity: 1
        Picture {
            objectName: "face"
            source: (thumbnail.number === 0 ? "Imagens/miniaturaFaseA" : "Imagens/miniaturaTrancadaFaseA") + thumbnail.number
        }
        Heading { y: 184; width: 240; text: thumbnail.text; size: 28; color: thumbnail.enabled ? Theme.blue : Theme.softInk }
        Heading { y: 222; width: 240; text: thumbnail.title; size: 22; color: Theme.softInk }
    }

    cardWidth: 1094
    Heading {
        width: parent.width
        size: Theme.titleSize
        Dialogo { textos: ["Escolha a sua aventura", "Select your adventure", "Elige tu aventura"] }
    }
    Row {
        spacing: 18
        Thumbnail {
            id: first
            number: 0
            onClicked: choice.manager.clickNovoAdventure(1)
            Dialogo { textos: ["Fase 1", "Stage 1", "Fase 1"] }
            Dialogo { target: "title"; textos: ["Colinas Verdes", "Green Hills", "Colinas Verdes"] }
        }
        Thumbnail {
            id: second
            number: 1
            onClicked: choice.manager.clickNovoAdventure(2)
            Dialogo { textos: ["Fase 2", "Stage 2", "Fase 2"] }
            Dialogo { target: "title"; textos: ["Porto do Pôr do Sol", "Sunset Harbor", "Puerto del Atardecer"] }
        }
        Thumbnail {
            id: third
            number: 2
            onClicked: choice.manager.clickNovoAdventure(3)
            Dialogo { textos: ["Fase 3", "Stage 3", "Fase 3"] }
            Dialogo { target: "title"; textos: ["Cidade dos Relógios", "Clockwork City", "Ciudad de los Relojes"] }
        }
        Thumbnail {
            id: ending
            number: 3
            onClicked: choice.manager.abreVideoFinal()
            Dialogo { textos: ["O final", "The End", "El final"] }
            Dialogo { target: "title"; textos: ["Assista ao vídeo", "Watch the video", "Mira el video"] }
        }
    }
    CornerButton { objectName: "btFechaSelecionaAdv"; parent: choice.card; onClicked: choice.manager.fechaTelaSelecionaAdv() }
}
