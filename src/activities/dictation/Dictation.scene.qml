import QtQuick
import Varnel
import Varnel.Theme
import ".."

Scene {
    Picture { anchors.fill: parent; source: "activities/study"; fit: Picture.Cover }

    Item {
        id: table
        anchors { centerIn: parent; verticalCenterOffset: 46 }
        width: desk.width
        height: desk.height + 20 + keyboard.height

        Desk {
            id: desk
            listenButton.onClicked: game.ChamaTocaSom()
            checkButton.onClicked: game.ValidaFrase()
            field.onTextChanged: game.ValidaTextoInput()
            field.onAccepted: game.ValidaFrase()
        }

        Keyboard { id: keyboard; anchors.bottom: parent.bottom; input: desk.field }
    }

    Blocker { id: blocker; Node.active: false }

    AnswersPanel {
        id: answers
        anchors { left: table.left; right: table.right; bottom: table.bottom; margins: -1 }
        height: keyboard.height + 2
        isRight: desk.isRight
        onClosed: game.FechaRespostaCerta()
    }

    TitleBar { id: bar; backButton.objectName: "btFechar"; onBack: game.Fechar() }
    RoundCounter { id: counter }
    MessagePanel { id: message; onClosed: game.FechaMensagem() }

    Item { id: ownCamera; Camera {} }

    Item {
        AudioSource { id: speaker }

        Dictation {
            id: game
            tipoGame: Dictation.DICTATION
            camera: ownCamera
            txtTitulo: bar.title
            txtRodada: counter.label
            txtResposta: desk.marked
            input: desk.field
            btCheck: desk.checkButton
            btPlay: desk.listenButton
            telaBloqueio: blocker
            goMensagem: message
            goRespostaCerta: answers
            desk: desk
            speaker: speaker
            sons: ["Sons/Efeitos/right", "Sons/Efeitos/wrong"]
        }
    }
}
