import QtQuick
import Varnel
import Varnel.Theme

Scene {
    id: screen

    readonly property int gap: 20

    Backdrop {}

    TitleBar { id: bar; backButton.objectName: "btVoltar"; color: Theme.ink; onBack: list.Voltar() }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        spacing: Theme.margin

        ActivitySection {
            width: 780
            height: 540
            title: "Dictation"
            hints: ["Ouça e escreva as frases", "Listen and type the sentences", "Escucha y escribe las frases"]
            iconName: "hearing"
            accent: Theme.blue

            Grid {
                id: dictations

                readonly property int lines: visibleChildren.length > 9 ? 3 : 2

                anchors.fill: parent
                columns: 4
                spacing: screen.gap

                Repeater {
                    model: 12

                    ActivityButton {
                        required property int index

                        objectName: "btDic" + (index + 1)
                        markName: "checkDic" + (index + 1)
                        width: (dictations.width + screen.gap) / dictations.columns - screen.gap
                        height: (dictations.height + screen.gap) / dictations.lines - screen.gap
                        textSize: dictations.lines === 3 ? Theme.buttonSize : Theme.headingSize
                        onClicked: list.seleciona("d_" + (index + 1))
                    }
                }
            }
        }

        ActivitySection {
            width: 400
            height: 540
            title: "Challenge"
            hints: ["Responda a tempo", "Beat the clock", "Responde a tiempo"]
            iconName: "timer"
            accent: Theme.purple

            Column {
                id: challenges
                width: parent.width
                spacing: screen.gap

                Repeater {
                    model: 4

                    ActivityButton {
                        required property int index

                        objectName: "btCha" + (index + 1)
                        markName: "checkCha" + (index + 1)
                        width: challenges.width
                        height: 81
                        color: Theme.purple
                        onClicked: list.seleciona("c_" + (index + 1))
                    }
                }
            }
        }
    }

    LoadingCover { id: loading; Node.active: true }

    Blocker {
        id: black
        Node.active: false

        Rectangle { anchors.fill: parent; color: "black" }
    }

    ClickSelecionaDidatico {
        id: list
        preto: black
        telaLoad: loading
        dic: dictations
        cha: challenges
        bookTitle: bar.title
    }

    Item { Camera {} RemoveCameraSeNecessario {} }
}
