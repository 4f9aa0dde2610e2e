import QtQuick
import Varnel
import Varnel.Theme

Step {
    id: panel

    signal codeWanted()
    signal portalWanted()

    number: 1
    titles: ["CRIE SUA CONTA", "CREATE YOUR ACCOUNT", "CREA TU CUENTA"]
    nextTexts: ["Tenho meu código", "I have my code", "Tengo mi código"]
    nextButton.objectName: "stepNext1"

    component Tip: Row {
        property alias emoji: emoji.text
        property alias texts: texts.textos

        spacing: 16

        Box {
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            radius: 36
            color: Theme.mist

            Emoji { id: emoji; anchors.centerIn: parent; size: 40 }
        }

        BodyText { width: 450; height: 84; Dialogo { id: texts } }
    }

    Box {
        x: panel.side
        y: 120
        width: 400
        height: 400
        radius: 200
        color: Qt.alpha(Theme.sky, 0.3)

        Picture { x: -4; y: 36; width: 228; height: 350; source: "avatars/boy1" }
        Picture { x: 176; y: 36; width: 228; height: 350; source: "avatars/girl1" }
    }

    Column {
        x: 494
        y: 164
        spacing: 26

        Tip {
            emoji: "🎟️"
            texts: ["Tenha em mãos o código que a sua escola lhe deu.",
                    "Have the code from your school ready.",
                    "Ten a mano el código que te dio tu escuela."]
        }

        Tip {
            emoji: "🤝"
            texts: ["Chame um adulto para preencher seus dados com você.",
                    "Ask an adult to fill in your details with you.",
                    "Pide a un adulto que complete tus datos contigo."]
        }

        Tip {
            emoji: "⭐"
            texts: ["Escolha seu avatar e comece a praticar!",
                    "Choose your avatar and start practicing!",
                    "¡Elige tu avatar y empieza a practicar!"]
        }
    }

    BigButton {
        objectName: "codeMailButton"
        anchors { right: panel.nextButton.left; rightMargin: 16; verticalCenter: panel.nextButton.verticalCenter }
        width: 360
        height: panel.nextButton.height
        iconName: "email"
        onClicked: panel.codeWanted()

        Dialogo { textos: ["Não tenho o código", "I don't have a code", "No tengo el código"] }
    }

    LinkButton {
        objectName: "portalButton"
        x: panel.side
        anchors.verticalCenter: panel.nextButton.verticalCenter
        onClicked: panel.portalWanted()

        Dialogo { textos: ["Portal da escola", "School portal", "Portal de la escuela"] }
    }
}
