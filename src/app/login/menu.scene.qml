import QtQuick
import Varnel
import Varnel.Theme

Scene {
    LoginScenery { id: scenery; anchors.fill: parent }
    Opening { id: opening; anchors.fill: parent }

    LoginForm {
        id: form
        Node.active: false
        Node.position: Qt.point(0, 0)
    }

    Row {
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        spacing: 8

        Flag { objectName: "flagPortuguese"; country: "brazil"; index: 0; language: language }
        Flag { objectName: "flagEnglish"; country: "usa"; index: 1; language: language }
        Flag { objectName: "flagSpanish"; country: "spain"; index: 2; language: language }
    }

    LoadingCover { id: cover }

    Item {
        objectName: "controle"

        LoginMudaIdioma { id: language }
        IZorvTween { id: launcher }

        AcoesMenu {
            id: actions
            animacaoMenu: animation
            txtLogUser: form.userField
            txtLogPassword: form.passwordField
            alerta: form.alert
            telaLoad: cover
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
