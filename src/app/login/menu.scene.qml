import QtQuick
import Varnel
import Varnel.Theme
import "../registration"

Scene {
    LoginScenery { id: scenery; anchors.fill: parent }
    Opening { id: opening; anchors.fill: parent }

    LoginForm {
        id: form
        Node.active: false
        Node.position: Qt.point(0, 0)
        forgotButton.onClicked: actions.AbrirOuFecharPnlRecuperarSenha(true)
        registerButton.onClicked: actions.AbrirOuFecharPnlCriarConta(true)
    }

    Row {
        visible: !wizard.isOpen // It keeps the language it was opened in.
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        spacing: 8

        Flag { objectName: "flagPortuguese"; country: "brazil"; index: 0; language: language }
        Flag { objectName: "flagEnglish"; country: "usa"; index: 1; language: language }
        Flag { objectName: "flagSpanish"; country: "spain"; index: 2; language: language }
    }

    RecoveryPanel { id: recovery; actions: actions }
    Notice { id: mailNotice; emoji: "📬"; okButton.objectName: "recoveryOk"; onAccepted: actions.BtnEnviarSenhaOK() }
    Wizard { id: wizard; anchors.fill: parent; actions: actions; cover: cover }
    LoadingCover { id: cover }

    Item { objectName: "Efeitos_Audio"; AudioSource { volume: 0.6 } SomQuandoClica {} }

    Item {
        objectName: "controle"

        LoginMudaIdioma { id: language }
        IZorvTween { id: launcher }

        AcoesMenu {
            id: actions
            animacaoMenu: animation
            launcher: launcher

            txtLogUser: form.userField
            txtLogPassword: form.passwordField
            alerta: form.alert
            telaLoad: cover

            inputEmailRecuperaSenha: recovery.field
            alertaRecuperaSenha: recovery.alert
            tituloConfiraEmail: mailNotice.title
            mensagemConfiraEmail: mailNotice.message

            scriptTelaPais: wizard.gate
            codigoCadastro: wizard.account.code
            dataNasciCadastro: wizard.account.birthDate
            senhaCadastro: wizard.account.password
            senhaConfirmCadastro: wizard.account.confirmation
            nomeCadastro: wizard.account.userName
            eMailCadastro: wizard.account.email
            alertasCadastro: wizard.account.alerts
            corCadastroInvalido: "#FFDAD6"
            corCadastroValido: "white"

            tituloEscolhaAvatar: wizard.avatar.title
            nomeAvatarCadastro: wizard.avatar.name
            alertaNomeAvatar: wizard.avatar.nameAlert
            alertaEscolhaAvatar: wizard.avatar.choiceAlert
            avataresM: wizard.avatar.boys
            avataresF: wizard.avatar.girls

            titulocompartilhar: wizard.finish.shareQuestion
            btCompartilhar: wizard.finish.shareButtons
            btnSimOff: wizard.finish.yes
            btnSimOn: wizard.finish.yes.chosenLook
            btnNaoOff: wizard.finish.no
            btnNaoOn: wizard.finish.no.chosenLook
            botoesNivel: wizard.finish.levels
            corAvatarDesativado: Theme.mist
            btSalvarCadastro: wizard.finish.nextButton
            mensagemCadastro: wizard.outcome
            tituloMensCadastroTXT: wizard.outcome.title
            mensagCadastroTXT: wizard.outcome.message
        }

        AnimacaoMenu {
            id: animation
            scriptAcoesMenu: actions
            launcher: launcher
            telaLoad: cover

            pnlLogin: form
            txtEmail: form.userRow
            txtSenha: form.passwordRow
            btnEsqueceuSenha: form.forgotButton
            btnEntrar: form.signInButton
            btnCriarConta: form.registerButton

            pnlRecuperarSenha: recovery
            pnlAviso: mailNotice
            pnlAvisoFundo: mailNotice.card
            pnlCriarConta1: wizard.welcome
            pnlCriarConta2: wizard.account
            pnlCriarConta3: wizard.avatar
            pnlCriarConta4: wizard.finish

            pnlAbertura: opening
            fundoNuvem: opening.cloudBank
            nuvensDireita: opening.rightClouds
            nuvensEsquerda: opening.leftClouds
            pnlBalaoPrincipal: opening.mainBalloon
            pnlBalao: opening.firstBalloon
            pnlBalao2: opening.secondBalloon
            pnlBalao3: opening.thirdBalloon
            txtOrvo: opening.greeting
            txtVarnel: opening.name
            txtTrilo: opening.motto
            pnlLoadBarra: opening.barPanel
            loadBarra: opening.bar
            loadBorda: opening.barFrame
            chao1: scenery.nearGround
            chao2: scenery.farGround
        }
    }
}
