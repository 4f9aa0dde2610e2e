import QtQuick
import Varnel
import Varnel.Theme

Card {
    id: card

    required property var page

    height: Math.max(400, statements.height + 40)

    KeyPanel {
        id: key
        x: 24
        y: 20
        width: statements.width
        height: 140

        Row {
            anchors.centerIn: parent
            spacing: 40

            Repeater {
                model: card.page.answers

                Column {
                    required property int index
                    required property string modelData

                    Heading { width: 56; text: parent.index + 1; size: 24; color: Theme.softInk }
                    Heading { width: 56; text: parent.modelData; size: Theme.titleSize }
                }
            }
        }
    }

    Column { id: statements; x: 24; y: 20; width: parent.width - 132; spacing: 14 }

    RoundButton {
        objectName: card.page.name + "-key"
        anchors { right: parent.right; top: parent.top; margins: 20 }
        size: 56
        iconName: "vpn_key"
        color: Theme.gold
        onClicked: keySwitch.AlternarSetActive()
    }

    SetActive_Switch_Chave { id: keySwitch; target: key; vertical_layout_group: statements }

    AtividadeTrueFalse {
        valor: card.page.store
        atividade: card.page.exercise
        panelTF: statements
        textos: card.page.texts.map(text => " " + text) // They follow "1:" directly.
        objTF_Clonado: "ObjTF"
        corVerde: Theme.right
        corVermelha: Theme.wrong
        tipoTF_selecionado: card.page.sharesStore ? AtividadeTrueFalse.TF_tipo2 : AtividadeTrueFalse.TF_tipo1
    }
}
