import QtQuick
import Varnel
import Varnel.Theme
import ".."

Scene {
    id: scene

    readonly property string verdict: overlay.visible ? overlay.verdict : ""

    Picture { anchors.fill: parent; source: "activities/stage"; fit: Picture.Cover }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 44 }
        width: 1184
        height: 560

        Picture {
            x: -24
            y: 60
            width: 250
            height: 287
            source: scene.verdict === "right" ? "activities/owl_happy" : scene.verdict ? "activities/owl_sad" : "activities/owl_calm"
        }

        Card {
            x: 222
            width: 772
            height: 340

            Heading {
                id: instruction
                anchors { left: parent.left; right: parent.right; margins: Theme.margin }
                height: 78
                size: Theme.buttonSize
                color: Theme.purple
            }

            Bar {
                id: timeBar
                anchors { left: instruction.left; right: instruction.right; top: instruction.bottom }
                height: 12
                color: fillAmount > 0.25 ? Theme.gold : Theme.wrong
            }

            BodyText {
                id: question
                anchors { fill: parent; margins: 36; topMargin: 100 }
                size: 42
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.Fit
            }
        }

        Picture {
            x: 1016
            y: 70
            width: 170
            height: 200
            source: "activities/stopwatch"

            Heading { id: clock; y: 30; width: 170; height: 170; size: 64; color: timeBar.fillAmount > 0.25 ? Theme.ink : Theme.wrong }
        }

        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: first.height

            AnswerButton { id: first; objectName: "a1"; Node.position: Qt.point(-402, 0); verdict: scene.verdict; isTheAnswer: true; onChosen: quiz.testaAcerto(1) }
            AnswerButton { id: second; objectName: "a2"; Node.position: Qt.point(0, 0); verdict: scene.verdict; onChosen: quiz.testaAcerto(2) }
            AnswerButton { id: third; objectName: "a3"; Node.position: Qt.point(402, 0); verdict: scene.verdict; onChosen: quiz.testaAcerto(2) }
        }
    }

    VerdictOverlay { id: overlay; badge.anchors { horizontalCenterOffset: 16; verticalCenterOffset: 118 } }

    Card {
        id: banner
        Node.active: false
        anchors.centerIn: parent
        width: 520
        height: 160
        color: Theme.gold

        Heading { anchors.fill: parent; size: 72 }
    }

    ScorePanel { id: score; onClosed: quiz.gravaDados() }
    TitleBar { id: bar; color: Theme.purple; backButton.objectName: "btVoltar"; onBack: quiz.btVoltar() }
    RoundCounter { id: counter }

    Item { id: ownCamera; Camera {} }

    Item {
        objectName: "controle"

        AudioSource { id: speaker }

        Challenge {
            id: quiz
            tipoGame: Challenge.CHALLENGE
            camera: ownCamera
            dados: questions
            fundoEspera: overlay
            contagem: clock
            timeBar: timeBar
            textoTitulo: bar.title
            textoRodada: counter.label
            painelScore: score
            congrat: score.won
            tryagain: score.lost
            pcent: score.percent
            acertouX: score.rightCount
            errouX: score.wrongCount
            tocador: speaker
            acAcerto: "Sons/Efeitos/right"
            acErro: "Sons/Efeitos/wrong"
        }
    }

    Item {
        ChallengeData {
            id: questions
            quiz: quiz
            textoTema: instruction
            textoLesson: question
            answers: [first, second, third]
            phase: banner
        }
    }
}
