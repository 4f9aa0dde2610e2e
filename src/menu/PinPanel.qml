import QtQuick
import Varnel
import Varnel.Theme

// The keypad that guards the settings.
Card {
    id: panel

    required property ControleMenu control
    property bool hasPin
    property alias display: display
    property alias forgotButton: forgotButton

    anchors.centerIn: parent
    width: 860
    height: 470

    Column {
        x: 40
        y: 40
        width: 420
        spacing: 14

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 64; color: Theme.blue }
        Heading { width: parent.width; size: 36; Dialogo { textos: ["Configurações", "Settings", "Ajustes"] } }

        Item {
            width: parent.width
            height: 64

            component Hint: BodyText { anchors.fill: parent; size: 22; color: Theme.softInk; horizontalAlignment: Text.AlignHCenter }

            Hint {
                visible: !panel.hasPin
                Dialogo { textos: ["Escolha uma senha de 4 dígitos para proteger as configurações.", "Choose a 4-digit password to protect the settings.", "Elige una contraseña de 4 dígitos para proteger los ajustes."] }
            }

            Hint {
                visible: panel.hasPin
                Dialogo { textos: ["Protegidas pela sua senha de 4 dígitos.", "Protected by your 4-digit password.", "Protegidos por tu contraseña de 4 dígitos."] }
            }
        }

        Box {
            readonly property bool isMasked: display.text.startsWith("•")

            width: parent.width
            height: 84
            radius: Theme.radius
            border { width: 3; color: forgotButton.visible ? Theme.wrong : Theme.outline }

            Heading {
                id: display
                anchors { fill: parent; margins: 8 }
                size: parent.isMasked ? 54 : 30
                font.letterSpacing: parent.isMasked ? 20 : 0
            }
        }

        LinkButton {
            id: forgotButton
            Node.active: false
            width: parent.width
            onClicked: panel.control.RecuperaSenha(1)

            Dialogo { textos: ["Esqueci a senha", "I forgot the password", "Olvidé la contraseña"] }
        }
    }

    Repeater {
        model: 10

        BigButton {
            required property int index
            readonly property int place: index === 0 ? 10 : index - 1

            objectName: "tecla" + index
            x: 500 + place % 3 * 108
            y: 52 + Math.floor(place / 3) * 96
            width: 96
            height: 84
            text: index
            textSize: 38
            onClicked: panel.control.ClicouSenha(index)
        }
    }

    CloseButton { objectName: "btnFecharSenha"; onClicked: panel.control.closeSettings() }
}
