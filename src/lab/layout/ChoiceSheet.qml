import QtQuick
import Varnel
import Varnel.Theme

SheetCard {
    id: card

    sheet: check

    Column {
        x: 68
        y: 24
        spacing: card.rowSpacing

        Repeater {
            model: card.page.texts

            BodyText {
                required property string modelData

                width: dropdowns.x - 84
                height: 60
                size: 26
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.smallSize
                wrapMode: Text.NoWrap
                text: modelData
            }
        }
    }

    Column { id: dropdowns; x: card.answersWidth - 260; y: 24; spacing: card.rowSpacing }

    AtividadeCheck {
        id: check
        valor: card.page.store
        atividade: card.page.exercise
        compartilhaRespostas: card.page.kind === "match"
        dropDownClonado: "SheetDropdown"
        panelDropDown: dropdowns
        respostasCertas: card.page.answers
        opcoes: card.page.sharedOptions
        opcoesSeparadas: card.page.ownOptions
        dropdownTemTexto: true
    }
}
