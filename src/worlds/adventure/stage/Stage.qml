import QtQuick
import Varnel
import Varnel.Theme
import "../character"
import "../scenery"

// All that the stages share. A stage's scene gives its number and its colours.
Scene {
    id: stage
    property int number
    // The folder under art/adventure/ with the stage's own drawings.
    property string scenery
    property alias floorColor: parallax.floorColor
    property color riverBedColor
    // The number of its file in content/stages/.
    property int layout: number
    readonly property CameraFollowPlayer follower: follower
    // Pieces put here what is drawn over the character.
    readonly property Item foreground: foreground
    // Pixels to a world unit. The camera keeps to it on every screen, so nothing is resampled.
    readonly property real unit: 60
    // How much of the world the view shows below the character's feet: the same on every screen,
    // enough for the ground to stay in view at the top of a jump or a bounce and for what lies
    // below to stay clear of the two pads. A taller screen shows more sky, and the ground keeps
    // to the lower third.
    readonly property real belowFeet: 5.3
    // Where the camera looks, from the character's feet.
    readonly property point lookAhead: Qt.point(6, stage.height / 2 / stage.unit - stage.belowFeet)

    Item {
        objectName: "Script"
        ScriptGeralAdv {
            id: manager
            faseAtual: stage.number
            player: character
            camera: camera
            audioSourceScript: music
            preto: cover
            levelTxt: hud.level
            tempoTxt: hud.clock
            bestScoreTxt: hud.best
            textoGO: hud.banner
            telaControles: "TelaControles"
            telaGameOver: gameOver
            gameOverInfoTxt: gameOver.reason
            telaNewRecord: record
            telaRecordEstrelaTxt: record.stars
            telaRecordTempoTxt: record.time
            telaRecordScoreTxt: record.score
            telaDicCha: gate
            obj_botoesDicCha: gate.buttons
            checkDicCha: gate.ticks
            btFechaDicCha: gate.closeButton
            btSelecionaAdv: gate.continueButton
            btReabreDicCha: reopen
            telaSelecionaAdv: choice
            selAdventureOBJs: choice.thumbnails
        }
        // After the manager, which switches them off in time when the sound is off.
        AudioSource { id: music; clip: "Sons/Musica/stage" + stage.number; loop: true; playOnEnable: true; volume: 0.45 }
        AudioSource { id: lose; clip: "Sons/Efeitos/lose" }
    }
    Item { objectName: "Estrela"; AudioSource { clip: "Sons/Efeitos/star" } }

    Parallax {
        id: parallax
        scenery: stage.scenery
        travelled: Qt.point(-world.x, world.y - stage.height / 2 - stage.lookAhead.y * stage.unit)
    }
    World {
        id: world
        pixelsPerUnit: stage.unit
        Item { objectName: "CenarioInstanciado"; FirstScenery { stage: stage.layout } }
        Character {
            id: character
            controller {
                mainCamera: follower
                scriptPrincipal: manager
                btRunStop: hud.runButton
                particulaTeleporte: teleport
            }
        }
        Item {
            id: teleport
            Node.position: Qt.point(0, 0.3)
            Particles { pictures: ["adventure/pieces/spark"]; rate: 50; speed: 5; spread: 50; size: 0.6; playOnEnable: true }
        }
        Item { id: foreground }
        Item {
            id: camera
            Node.position: stage.lookAhead
            CameraFollowPlayer { id: follower; follow: character; offsetX: stage.lookAhead.x; offsetY: stage.lookAhead.y; lens: lens }
            Item { id: lens; Camera { size: stage.height / 2 / stage.unit } }
        }
    }

    Hud { id: hud; player: character.controller }
    BigButton {
        id: reopen
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        iconName: "assignment"
        color: Theme.gold
        Node.active: false
        onClicked: manager.abreTela_DIC_CHA()
        text: "Activities"
    }
    // The stage choice takes its place, rather than standing over it.
    GatePanel { id: gate; opacity: choice.visible ? 0 : 1; continueButton.onClicked: manager.abreTelaSelecionaAdv() }
    StageChoice { id: choice; manager: manager }
    RecordPanel { id: record }
    GameOverPanel { id: gameOver; onAgain: manager.playAgain(); onVisibleChanged: if (visible) lose.play() }
    Rectangle { id: cover; anchors.fill: parent; color: "black" }

    RoundButton {
        objectName: "btMenuLivros"
        x: Theme.margin
        y: 16
        iconName: "arrow_back"
        color: Theme.paper
        onClicked: manager.irParaOMenuLivros()
    }
    RoundButton {
        objectName: "btControles"
        x: parent.width - Theme.margin - width
        y: 16
        iconName: "help_outline"
        color: Theme.paper
        onClicked: manager.mostraControles()
    }
}
