import QtQuick
import Varnel
import Varnel.Theme

// The sound switch and the way out of the account, behind their PIN.
Scrim {
    id: settings

    required property ControleMenu control
    property alias hasPin: pin.hasPin
    property alias pinPanel: pin
    property alias recoveryPanel: recovery

    signal soundSwitched()

    Node.active: false

    Card {
        visible: !pin.visible
        anchors.centerIn: parent
        width: 560
        height: 400

        Column {
            anchors { fill: parent; margins: 40 }
            spacing: 32

            Heading { width: parent.width; size: 40; Dialogo { textos: ["Configurações", "Settings", "Ajustes"] } }

            Pressable {
                id: sound

                readonly property bool on: settings.control.comSom

                objectName: "btnSom"
                width: parent.width
                height: 112
                onClicked: settings.soundSwitched()

                Box { anchors.fill: parent; radius: Theme.radius; color: Theme.mist }
                Icon { x: 24; y: 32; size: 48; name: sound.on ? "volume_up" : "volume_off"; color: Theme.blue }
                Heading { x: 88; height: parent.height; size: 28; Dialogo { textos: ["Música e sons", "Music and sounds", "Música y sonidos"] } }

                Box {
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    width: 96
                    height: 56
                    radius: 28
                    color: sound.on ? Theme.right : Theme.softInk

                    Box {
                        x: sound.on ? 46 : 6
                        y: 6
                        width: 44
                        height: 44
                        radius: 22

                        Icon { anchors.centerIn: parent; size: 28; name: sound.on ? "check" : "close"; color: parent.parent.color }
                    }
                }
            }

            BigButton {
                objectName: "btnLogout"
                width: parent.width
                height: 84
                iconName: "logout"
                color: Theme.wrong
                onClicked: settings.control.Logout()

                Dialogo { textos: ["Sair da conta", "Sign out", "Cerrar sesión"] }
            }
        }

        CloseButton { objectName: "btnFecharConfiguracoes"; onClicked: settings.control.closeSettings() }
    }

    PinPanel { id: pin; control: settings.control }

    Dialog {
        id: recovery

        Heading { width: parent.width; size: 36; Dialogo { textos: ["Esqueceu a senha?", "Forgot the password?", "¿Olvidaste la contraseña?"] } }

        BodyText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter

            Dialogo {
                textos: ["Entre de novo com seu usuário para escolher uma nova senha de 4 dígitos. Seu progresso continua salvo.",
                         "Sign in again to choose a new 4-digit password. Your progress stays saved.",
                         "Inicia sesión de nuevo para elegir otra contraseña de 4 dígitos. Tu progreso sigue guardado."]
            }
        }

        Row {
            spacing: 20

            BigButton {
                objectName: "btnCancelarRecuperar"
                width: 270
                color: Theme.mist
                onClicked: recovery.Node.active = false

                Dialogo { textos: ["Cancelar", "Cancel", "Cancelar"] }
            }

            BigButton {
                objectName: "btnConfirmarRecuperar"
                width: 270
                onClicked: settings.control.RecuperaSenha(2)

                Dialogo { textos: ["Entrar de novo", "Sign in again", "Iniciar sesión"] }
            }
        }
    }
}
