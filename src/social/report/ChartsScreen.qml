import QtQuick
import Varnel
import Varnel.Theme
import ".."

// A pupil's progress in one book, in three charts that show one at a time.
Overlay {
    id: screen

    required property GraficosRelatorios report
    property alias books: books
    property alias completion: completion
    property alias dictation: dictation
    property alias challenge: challenge
    property alias pie: pie
    property alias backButton: backButton
    property alias forwardButton: forwardButton

    Node.active: false
    titleBar.backButton.objectName: "btnFecharGrafico"
    titleBar.onBack: report.fecharGrafico()

    Dropdown {
        id: books
        anchors { right: screen.body.right; verticalCenter: screen.titleBar.verticalCenter }
        width: 380
        options: [""]
        onChosen: screen.report.ChamaCarregaDadosGrafico()

        Cell { visible: books.index === 0; x: 12; size: Theme.bodySize; color: Theme.softInk; Dialogo { textos: ["Escolha um livro", "Choose a book", "Elige un libro"] } }
    }

    Card {
        anchors.fill: screen.body

        Item {
            anchors { fill: parent; margins: 24; topMargin: 16; bottomMargin: 88 }

            BarChart {
                id: completion
                bars.objectName: "completionBars"
                title.text: "Conclusão dos Módulos"
                colors: [Theme.purple, Theme.blue, Theme.teal]
                names: ["Challenge", "Dictation", "Lab"]
            }

            BarChart { id: dictation; Node.active: false; title.text: "Pontuação Máxima Dictation -%"; colors: Array(12).fill(Theme.blue) }
            BarChart { id: challenge; Node.active: false; title.text: "Pontuação Máxima Challenge -%"; colors: Array(4).fill(Theme.purple) }
            Item { id: pie; anchors.fill: parent }
        }

        BigButton {
            id: backButton
            anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
            width: 220
            text: "Voltar"
            iconName: "chevron_left"
            onClicked: screen.report.AlternarGrafico(0)
        }

        // Between a switch and its data both buttons are off.
        Spinner { visible: !backButton.enabled && !forwardButton.enabled; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: backButton.verticalCenter } width: 52; height: 52 }

        BigButton {
            id: forwardButton
            anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
            width: 220
            text: "Avançar"
            iconName: "chevron_right"
            onClicked: screen.report.AlternarGrafico(1)
        }
    }
}
