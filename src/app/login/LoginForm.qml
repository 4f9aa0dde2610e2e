import QtQuick
import Varnel
import Varnel.Theme

Card {
    property alias userRow: userRow
    property alias userField: userField
    property alias passwordRow: passwordRow
    property alias passwordField: passwordField
    property alias alert: alert
    property alias forgotButton: forgotButton
    property alias signInButton: signInButton
    property alias registerButton: registerButton

    width: 540
    height: 606
    onVisibleChanged: if (visible) userField.forceActiveFocus()

    Column {
        id: column
        anchors { fill: parent; margins: 40; topMargin: 26 }
        spacing: 12

        Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "theme/logo"; width: 336; height: 112 }

        Item {
            id: userRow
            Node.scale: Qt.point(0, 0)
            width: parent.width
            height: userField.height

            Field {
                id: userField
                width: parent.width
                icon: "person"
                focus: true
                onAccepted: signInButton.clicked()

                Dialogo { target: "placeholderText"; textos: ["Usuário", "Username", "Usuario"] }
            }
        }

        Item {
            id: passwordRow
            Node.scale: Qt.point(0, 0)
            width: parent.width
            height: passwordField.height

            Field {
                id: passwordField
                width: parent.width
                icon: "lock"
                secret: true
                onAccepted: signInButton.clicked()

                Dialogo { target: "placeholderText"; textos: ["Senha", "Password", "Contraseña"] }
            }
        }

        Item {
            width: parent.width
            height: 48

            Alert { id: alert; Node.active: false; anchors.fill: parent }
        }

        BigButton {
            id: signInButton
            Node.scale: Qt.point(0, 0)
            width: parent.width
            height: 76
            color: Theme.right
            textSize: Theme.headingSize

            Dialogo { textos: ["Entrar", "Sign in", "Entrar"] }
        }

        BigButton {
            id: registerButton
            Node.scale: Qt.point(0, 0)
            width: parent.width

            Dialogo { textos: ["Criar conta", "Create an account", "Crear una cuenta"] }
        }

        LinkButton {
            id: forgotButton
            Node.scale: Qt.point(0, 0)
            width: parent.width

            Dialogo { textos: ["Esqueci minha senha", "I forgot my password", "Olvidé mi contraseña"] }
        }
    }
}
