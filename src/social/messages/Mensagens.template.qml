import QtQuick
import Varnel
import Varnel.Theme
import ".."

Overlay {
    id: screen

    Item {
        anchors.fill: screen.body

        MailboxCard { id: mailbox; messages: messages; width: 420; height: parent.height }

        Card {
            id: desk
            anchors { fill: parent; leftMargin: mailbox.width + 20 }

            Illustration {
                anchors.centerIn: parent
                visible: !neutral.visible && !reading.visible
                showsText: mailbox.showsRows
                source: "social/letters"
                pictureHeight: 200

                Dialogo {
                    textos: ["Toque em uma mensagem para ler.", "Tap a message to read it.",
                             "Toca un mensaje para leerlo."]
                }
            }

            ReadingPanel { id: reading; Node.active: false; anchors { fill: parent; margins: 20 } }
        }

        Item {
            id: neutral
            anchors.fill: parent

            // Hides the list that was open last.
            Rectangle {
                x: mailbox.listArea.x
                y: mailbox.listArea.y
                width: mailbox.listArea.width
                height: mailbox.listArea.height
                color: Theme.paper

                Blocker {}

                Illustration {
                    anchors.centerIn: parent
                    visible: !notice.visible
                    source: "social/arrow_up"
                    pictureHeight: 110

                    Dialogo { textos: ["Escolha uma opção acima.", "Choose an option above.", "Elige una opción de arriba."] }
                }
            }

            Picture { x: desk.x + 40; y: 40; width: desk.width - 80; height: desk.height - 80; source: "social/mailbox"; fit: Picture.Contain }
        }

        Item {
            id: writing
            Node.active: false
            anchors.fill: parent

            Column {
                x: mailbox.listArea.x
                y: mailbox.listArea.y + 8
                width: mailbox.listArea.width
                spacing: 14

                Heading { size: Theme.bodySize; leftPadding: 6; Dialogo { textos: ["Para:", "To:", "Para:"] } }
                Dropdown { id: groups; width: parent.width; onChosen: messages.DropdownValueChanged() }
                Dropdown { id: pupils; width: parent.width; onChosen: messages.DropdownValueChaged2() }
            }

            MessageField { id: newMessage; x: desk.x + 20; y: 20; width: desk.width - 40; height: reading.roomAboveButtons }
        }

        Illustration {
            id: notice
            x: Theme.margin
            y: (writing.visible ? mailbox.height * 0.76 : mailbox.height * 0.58) - height / 2
            width: mailbox.width - 2 * Theme.margin
            source: "social/empty_tray"
            pictureHeight: 120
        }
    }

    // It takes no taps, so nobody has to wait for it to go.
    Card {
        id: loading
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: screen.titleBar.verticalCenter }
        width: 64
        height: 64

        Spinner { anchors.centerIn: parent; width: 46; height: 46 }
    }

    SendingPanel { id: sending }

    Dialog {
        id: alert

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "error_outline"; size: 72; color: Theme.wrong }
        Heading { id: alertText; width: parent.width; size: Theme.buttonSize; wrapMode: Text.Wrap }
        BigButton { objectName: "btnAlertOk"; anchors.horizontalCenter: parent.horizontalCenter; text: "OK"; onClicked: messages.FechaPainelMensaAlert() }
    }

    Item {
        AudioSource {}

        AparenciaBotao {
            id: looks
            icone: ["social/letter_new", "social/letter_sent", "social/letter_read"]
            corBtn: ["#FFF1C7", "#DDEEFF", "#EEF0F4"]
            corClickBtn: ["#FFDF85", "#B5D9FF", "#D5DBE6"]
        }

        Mensagem {
            id: messages
            tituloMsg: screen.titleBar.title
            btnFecharMensagem: screen.titleBar.backButton
            btnEntrada: mailbox.inboxTab
            btnEnviado: mailbox.sentTab
            btnEscrever: mailbox.writeTab
            icoFundoQuant: mailbox.badge
            tgMensagemLidas: mailbox.readSwitch
            tgMensagemProf: mailbox.teacherSwitch
            txtMsgAviso: notice
            imagemFudoMenu: neutral
            localBtn: mailbox.list
            estiloBtn: looks

            painelVeMensagem: reading
            scrollChat: reading.chat
            localBtnChat: reading.chat.contentItem
            painelResponder: reading.answerPanel
            txtResposta: reading.answer

            painelEscreverMsg: writing
            dropGrupo: groups
            dropAlunoProfessor: pupils
            txtMensagemDigitada: newMessage
            btnEncaminharMsg: reading.sendButton
            btnCancelaMsg: reading.cancelButton

            canvasLoading: loading
            canvasAlert: alert
            txtAlertMSG: alertText

            painelLoading: sending
            fundoLoad: sending.card
            backLoad: sending.track
            barraLoad: sending.bar
            inicio: Qt.point(0.2, 0.2)
            destino: Qt.point(1, 1)
            tempo: 0.4
            espera: 0
            tipo: "EaseOutBack"

            somClickBotao: "Sons/Efeitos/click"
            somClickCancelar: "Sons/Efeitos/pop"
            somClickEnviar: "Sons/Efeitos/whoosh"
            somMsgEnviada: "Sons/Efeitos/right"
        }
    }
}
