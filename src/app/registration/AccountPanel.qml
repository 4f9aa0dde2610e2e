import QtQuick
import Varnel
import Varnel.Theme
import "../login"

Step {
    id: panel

    property alias code: code
    property alias email: email
    property alias userName: userName
    property alias birthDate: birthDate
    property alias password: password
    property alias confirmation: confirmation
    readonly property var alerts: [nameEntry.alert, dateEntry.alert, passwordEntry.alert, emailEntry.alert, codeEntry.alert]

    signal codeEntered()

    number: 2
    titles: ["SEUS DADOS", "YOUR DETAILS", "TUS DATOS"]
    nextButton.objectName: "stepNext2"

    Grid {
        x: panel.side
        y: 112
        columns: 2
        columnSpacing: 32
        rowSpacing: 10 // Keeps each alert line nearer its own field than the caption below it.

        Entry {
            id: codeEntry
            captions: ["Código da escola", "School code", "Código de la escuela"]
            alert.objectName: "alertasCadastro4"

            Field {
                id: code
                anchors.fill: parent
                icon: "confirmation_number"
                onAccepted: userName.forceActiveFocus()
                onActiveFocusChanged: if (!activeFocus && visible && enabled) panel.codeEntered()
            }
        }

        Entry {
            id: emailEntry
            captions: ["E-mail", "Email", "Correo electrónico"]
            alert.objectName: "alertasCadastro3"

            EmailField { id: email; anchors.fill: parent; onAccepted: panel.next() }
        }

        Entry {
            id: nameEntry
            captions: ["Nome de usuário", "Username", "Nombre de usuario"]
            alert.objectName: "alertasCadastro0"

            Field {
                id: userName
                anchors.fill: parent
                icon: "person"
                onAccepted: panel.next()

                Dialogo { target: "placeholderText"; textos: ["5 letras ou mais", "5 letters or more", "5 letras o más"] }
            }
        }

        Entry {
            id: dateEntry
            captions: ["Data de nascimento", "Date of birth", "Fecha de nacimiento"]
            alert.objectName: "alertasCadastro1"

            Field {
                id: birthDate
                anchors.fill: parent
                icon: "cake"
                inputMethodHints: Qt.ImhPreferNumbers
                onTextChanged: dateMask.OnValueChanged(text)
                onAccepted: panel.next()

                MaskedInput { id: dateMask }
                Dialogo { target: "placeholderText"; textos: ["DD/MM/AAAA", "DD/MM/YYYY", "DD/MM/AAAA"] }
            }
        }

        Entry {
            id: passwordEntry
            captions: ["Senha", "Password", "Contraseña"]
            alert { objectName: "alertasCadastro2"; width: 960 }

            Field { id: password; anchors.fill: parent; icon: "lock"; secret: true; onAccepted: panel.next() }
        }

        Entry {
            captions: ["Confirmar Senha", "Confirm Password", "Confirmar contraseña"]

            Field {
                id: confirmation
                anchors.fill: parent
                icon: "lock"
                secret: true
                KeyNavigation.tab: panel.nextButton
                onAccepted: panel.next()
            }
        }
    }

    Hint {
        step: panel
        texts: ["O código preenche o e-mail que a escola cadastrou.",
                "The code fills in the email address your school has for you.",
                "El código completa el correo que registró la escuela."]
    }
}
