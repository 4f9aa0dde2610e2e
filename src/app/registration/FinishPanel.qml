import QtQuick
import Varnel
import Varnel.Theme

Step {
    id: panel

    required property AcoesMenu actions
    property alias shareQuestion: shareQuestion
    property alias shareButtons: shareButtons
    property alias yes: yes
    property alias no: no
    readonly property var levels: [level0, level1, level2, level3]

    number: 4
    titles: ["QUASE PRONTO!", "ALMOST DONE!", "¡CASI LISTO!"]
    nextTexts: ["Concluir", "Finish", "Finalizar"]

    component Question: Heading { width: parent.width; height: 52; size: 28 }

    component Answer: BigButton {
        id: answer

        required property bool shares
        property alias texts: texts.textos
        property alias chosenLook: chosenLook

        width: 220
        color: Theme.mist
        onClicked: panel.actions.clickCompartilhar(shares)

        Dialogo { id: texts }

        BigButton {
            id: chosenLook
            Node.active: answer.shares
            anchors.fill: parent
            focusPolicy: Qt.NoFocus
            text: answer.text
            iconName: "check"
        }
    }

    component Level: Choice {
        required property int level
        property alias emoji: emoji.text

        objectName: "botoesNivel" + level
        width: 231
        height: 170
        tint: Theme.mist
        chosen: Qt.colorEqual(tint, "white")
        onClicked: panel.actions.clickNivel(level)

        Emoji { id: emoji; y: 22; width: parent.width; size: 76 }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -8 }
        width: panel.width - 2 * panel.side
        spacing: 12

        Question {
            Dialogo { textos: ["Qual é o seu nível de inglês?", "What is your level of English?", "¿Cuál es tu nivel de inglés?"] }
        }

        Row {
            spacing: 20
            bottomPadding: 22

            Level { id: level0; level: 0; emoji: "🌱"; captions: ["Iniciante", "Beginner", "Principiante"] }
            Level { id: level1; level: 1; emoji: "🌿"; captions: ["Básico", "Elementary", "Básico"] }
            Level { id: level2; level: 2; emoji: "🌻"; captions: ["Intermediário", "Intermediate", "Intermedio"] }
            Level { id: level3; level: 3; emoji: "🌳"; captions: ["Avançado", "Advanced", "Avanzado"] }
        }

        Question {
            id: shareQuestion

            Dialogo {
                textos: ["Mostrar seus pontos nos rankings da escola e do país?",
                         "Show your points in the school and national rankings?",
                         "¿Mostrar tus puntos en los rankings de la escuela y del país?"]
            }
        }

        Row {
            id: shareButtons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Answer { id: yes; shares: true; texts: ["Sim", "Yes", "Sí"] }
            Answer { id: no; shares: false; texts: ["Não", "No", "No"] }
        }
    }

    Hint {
        visible: !panel.nextButton.enabled
        step: panel
        texts: ["Se nada acontecer, volte um passo e continue de novo.",
                "If nothing happens, go back one step and continue again.",
                "Si no pasa nada, retrocede un paso y continúa de nuevo."]
    }
}
