import QtQuick
import Varnel
import Varnel.Theme
import "../login"

SmallDialog {
    id: dialog

    required property Item cover

    emoji: "📨"
    titles: ["Receba seu código", "Get your code", "Recibe tu código"]
    texts: ["Digite o e-mail que você informou à escola e enviaremos o código para ele.",
            "Enter the email address you gave your school and we'll send your code there.",
            "Escribe el correo que le diste a tu escuela y te enviaremos el código."]
    closeButton.objectName: "codeMailClose"

    Item {
        id: row
        width: parent.width
        height: field.height

        EmailField { id: field; width: parent.width; onAccepted: mailer.clickEnviaCodigo() }
    }

    Alert {
        id: alert

        property bool isGood: false

        width: parent.width
        height: 84
        color: isGood ? Theme.teal : Theme.wrong
    }

    BigButton {
        id: send
        width: parent.width
        height: 72
        color: Theme.right
        iconName: "send"
        onClicked: mailer.clickEnviaCodigo()

        Dialogo { textos: ["Enviar código", "Send code", "Enviar código"] }
    }

    EnviaCodigoOrvoEmail {
        id: mailer
        btnEnviar: send
        inputEmail: row
        emailInput: field
        telaEnviarCodigo: dialog
        telaLoad: dialog.cover
        alertaEnviaCodigo: alert
    }
}
