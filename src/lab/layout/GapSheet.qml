import QtQuick
import Varnel
import Varnel.Theme

SheetCard {
    id: card

    sheet: check

    Column {
        x: 32
        y: 24
        spacing: card.rowSpacing

        Repeater {
            model: card.page.items
            onItemAdded: (index, row) => check.todosDropdown = [...check.todosDropdown, row.dropdown]

            Row {
                id: row

                required property var modelData
                property alias dropdown: dropdown

                spacing: 14

                BodyText { height: 60; size: 26; text: row.modelData.beforeGap }
                AnswerDropdown { id: dropdown; width: 210 }
                BodyText { height: 60; size: 26; text: row.modelData.afterGap }
            }
        }
    }

    AtividadeCheck2 {
        id: check
        valor: card.page.store
        atividade: card.page.exercise
        respostasCertas: card.page.answers
        opcoes: card.page.sharedOptions
    }
}
