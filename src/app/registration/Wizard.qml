import QtQuick
import Varnel
import Varnel.Theme
import "../login"

// The four registration panels, and the overlays that can lie over them.
Item {
    id: wizard

    required property AcoesMenu actions
    required property Item cover
    property alias welcome: welcome
    property alias account: account
    property alias avatar: avatar
    property alias finish: finish
    property alias outcome: outcome
    property alias gate: gate.rules
    readonly property bool isOpen: welcome.visible || account.visible || avatar.visible || finish.visible

    // Disabled, it is out of the keyboard's reach as well.
    Item {
        anchors.fill: parent
        enabled: !gate.overlay.visible

        WelcomePanel {
            id: welcome
            enabled: !portal.visible && !codeMail.visible
            onBack: wizard.actions.AbrirOuFecharPnlCriarConta(false)
            onNext: { wizard.actions.AbrirOuFecharPnlCriarConta2(true); gate.rules.abreTelaControlePais() }
            onCodeWanted: codeMail.visible = true
            onPortalWanted: { portal.visible = true; gate.rules.abreTelaControlePais() }
        }

        AccountPanel {
            id: account
            onBack: wizard.actions.AbrirOuFecharPnlCriarConta2(false)
            onNext: wizard.actions.cadastrar()
            onCodeEntered: wizard.actions.saiuInpuCodigo()
        }

        AvatarPanel {
            id: avatar
            actions: wizard.actions
            onBack: wizard.actions.AbrirOuFecharPnlCriarConta3(false)
            onNext: wizard.actions.cadastrar2()
        }

        FinishPanel {
            id: finish
            actions: wizard.actions
            onBack: wizard.actions.AbrirOuFecharPnlCriarConta4(false)
            onNext: wizard.actions.finalizaCadastro()
        }

        CodeMailDialog { id: codeMail; cover: wizard.cover }
        PortalDialog { id: portal; onOpenWanted: gate.rules.abreLink() }
    }

    AdultGate {
        id: gate
        anchors.fill: parent
        onGivenUp: { portal.visible = false; wizard.actions.fechaModalCodigoPais() }
    }

    Notice {
        id: outcome
        emoji: wizard.actions.cadastroComSucesso === "sim" ? "🎉" : "😕"
        okButton.objectName: "outcomeOk"
        onAccepted: wizard.actions.fechaMensagemCadastro()
    }
}
