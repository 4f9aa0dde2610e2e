import QtQuick
import Varnel
import Varnel.Theme

ItemCard {
    id: card

    required property string store

    height: 108

    Icon { x: 26; anchors.verticalCenter: parent.verticalCenter; size: 40; name: "how_to_vote"; color: Theme.teal }
    BodyText { id: question; x: 86; width: dropdown.x - x - 16; height: parent.height; size: 28 }

    Dropdown {
        id: dropdown
        objectName: card.modelData.name + "-vote"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 360
        accent: Theme.teal
        onChosen: saver.EscolheTexto()

        DropDownLab2 {
            id: saver
            valor: card.store
            atividade: card.modelData.name
            palavraText: dropdown
            dropdown: dropdown
            insereOpcoes: true
            opcoes: card.modelData.options
            temTexto: true
            texto: card.modelData.text
            textoText: question
        }
    }
}
