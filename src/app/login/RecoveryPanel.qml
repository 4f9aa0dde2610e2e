import QtQuick
import Varnel
import Varnel.Theme

Card {
    id: panel

    required property AcoesMenu actions
    property alias field: field
    property alias alert: alert

    Node.active: false
    Node.position: Qt.point(0, 0)
    width: 640
    height: 500
    onVisibleChanged: if (visible) field.forceActiveFocus()

    RoundButton {
        objectName: "recoveryBack"
        x: Theme.margin
        y: Theme.margin
        iconName: "arrow_back"
        color: Theme.mist
        onClicked: panel.actions.AbrirOuFecharPnlRecuperarSenha(false)
    }

    Column {
        anchors { fill: parent; margins: 40; topMargin: 30 }
        spacing: 12

        Emoji { width: parent.width; height: 84; text: "🔑" }

        Heading {
            width: parent.width
            size: 38

            Dialogo { textos: ["Esqueceu a senha?", "Forgot your password?", "¿Olvidaste tu contraseña?"] }
        }

        BodyText {
            width: parent.width
            height: 72
            horizontalAlignment: Text.AlignHCenter

            Dialogo {
                textos: ["Digite o e-mail da sua conta e enviaremos uma senha para ele.",
                         "Enter your account's email address and we'll send you a password.",
                         "Escribe el correo de tu cuenta y te enviaremos una contraseña."]
            }
        }

        EmailField { id: field; width: parent.width; onAccepted: panel.actions.EnviarSenha() }
        Alert { id: alert; width: parent.width; height: 36 }

        BigButton {
            objectName: "recoverySend"
            width: parent.width
            height: 72
            color: Theme.right
            iconName: "send"
            onClicked: panel.actions.EnviarSenha()

            Dialogo { textos: ["Enviar senha", "Send password", "Enviar contraseña"] }
        }
    }
}
