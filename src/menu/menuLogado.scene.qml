import QtQuick
import Varnel
import Varnel.Theme

Scene {
    id: screen

    // A 4:3 canvas is taller; this shares the extra room out above and below the shelf.
    readonly property real spareHeight: height - 720

    Item {
        id: scenery
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "#DDF5FF" }

        Item {
            id: sky
            anchors.fill: parent

            Picture { anchors.fill: parent; source: "theme/sky" }
            Picture { x: parent.width * 0.06; y: 300; width: 240; height: 108; source: "theme/cloud" }
            Picture { x: parent.width * 0.72; y: 30; width: 150; height: 68; source: "theme/cloud" }
            Picture { x: parent.width * 0.78; y: 250; width: 280; height: 126; source: "theme/cloud" }
        }

        Item {
            id: ground
            Node.position: Qt.point(0, -320)
            width: parent.width
            height: parent.height

            Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } source: "menu/schoolyard" }

            component Figure: Picture { Node.active: false; x: 110; y: parent.height - height - 6; width: 150; height: 230 }

            Figure { id: boy; objectName: "avatarMenino"; source: "avatars/boy1" }
            Figure { id: girl; objectName: "avatarMenina"; source: "avatars/girl1" }
        }

        Heading {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34 + screen.spareHeight * 0.35
            width: 410
            size: Theme.titleSize

            Dialogo { textos: ["Escolha seu livro", "Choose your book", "Elige tu libro"] }
        }

        Shelf { id: shelf; y: 104 + screen.spareHeight * 0.4; width: parent.width }

        // The ways into the children's maps stand on the lawn, up to 280 x 150 each.
        Row {
            id: mapButtons
            objectName: "mapButtons"
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 90; bottom: parent.bottom; bottomMargin: 20 }
            spacing: Theme.margin
        }
    }

    // A children's map is created in here, and takes the place of the shelf.
    Item { id: mapLayer; objectName: "mapLayer"; anchors.fill: parent }
    MapEntrance { buttons: mapButtons; mapLayer: mapLayer; activityPanel: activityTitlePanel; hiddenByMap: [scenery, hud] }

    Hud {
        id: hud
        onAvatarClicked: books.AbrirPainel(avatarPanel)
        onMenuClicked: { swish.play(); books.AbrirMenu() }
    }

    Item { id: activityTitlePanel; Node.active: false; anchors.fill: parent }

    SideMenu { id: sideMenu; control: control; badge: hud.badge; onDismissed: books.FecharMenu() }
    Blocker { id: waitPanel; Node.active: false }

    AvatarPanel {
        id: avatarPanel
        objectName: "pnlAvatar"
        progressText: hud.points.text
        onDismissed: books.FecharPainel(avatarPanel)
    }

    SettingsPanel {
        id: settings
        control: control
        onSoundSwitched: { control.paraSom(); books.BloquearDesbloquearSom(!control.comSom) }
    }

    OfflinePanel { id: offline }

    // It covers nothing, so that a slow connection never keeps a pupil from the books.
    Card {
        id: busySign
        Node.active: false
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        width: 72
        height: 72
        radius: 36

        Spinner { anchors.centerIn: parent; width: 52; height: 52 }
    }

    LoadingScreen {
        id: loading
        onVisibleChanged: if (visible) swish.play()

        Loading {
            logoOrvo: loading.logo
            listaNuvens: loading.clouds
            loadBorda: loading.border
            loadBarra: loading.bar
            cameraMenuLogado: camera
            desabilitaEmGame: [scenery, avatarPanel, music]
            game: mapLayer
        }
    }

    Item { id: camera; Camera {} }
    Item { id: music; MenuMusic { hushed: mapLayer.children.length > 0 } }
    Item { id: effects; objectName: "Efeitos_Audio"; AudioSource {} }
    Item { id: swishNode; AudioSource { id: swish; clip: "Sons/Efeitos/whoosh"; volume: 0.6 } }

    Item {
        objectName: "controleBase"

        BloquearClick {}
        IZorvTween {}

        ControleMenu {
            id: control
            audiosParaParar: [music, effects, swishNode]

            avatares: [boy, girl]
            avatarRosto: hud.face
            avatarPanelFigure: avatarPanel.figure
            nome: hud.name
            valorXP: hud.points
            xpLabelHUD: hud.pointsCaption
            barra: hud.bar
            notificaMensagemNova: hud.badge
            textoQuantNovaMensagem: hud.badge.label

            txtAvatarClasse: avatarPanel.name
            txtLevel: avatarPanel.level
            avatarPanelBar: avatarPanel.bar
            desafio: avatarPanel.challengePoints
            dictation: avatarPanel.dictationPoints
            totalXP: avatarPanel.totalPoints

            loadInternet: busySign
            telaSemInternet: offline
            mensagemInternet: offline.message

            settingsPanel: settings
            painelSenha: settings.pinPanel
            campoSenha: settings.pinPanel.display
            btRecuperar: settings.pinPanel.forgotButton
            painelRecuperar: settings.recoveryPanel

            menu: sideMenu.menu
            didaticosTela: activityTitlePanel
            game: mapLayer
        }
    }

    Item {
        objectName: "controleLivros"

        AnimacaoTelaLivros {
            id: books
            txtLivros: title
            pnlChaoPrincipal: ground
            pnlCeu: sky
            pnlAguarde: waitPanel
            pnlLoading: loading
            scvLivros: shelf.view
            btnLivrosRef: ["BookCover"]

            pnlHUD: hud
            baseHUD: hud.base
            btnMenu: hud.menuButton
            btnBanSom: hud.soundOffSign

            pnlFundo: sideMenu
            pnlBaseMenu: sideMenu.body
            btnFecharMenu: sideMenu.closeButton
            btnAudioPlayer: sideMenu.audioButton

            loadInternet: busySign
            telaSemInternet: offline
            mensagemInternet: offline.message
        }
    }
}
