import QtQuick
import Varnel
import Varnel.Theme

// What the book menu's activity panel holds: the activity of the tapped marker.
Item {
    id: panel

    readonly property color accent: launcher.isChallenge ? Theme.purple : Theme.blue

    anchors.fill: parent

    ChamaDidaticos { id: launcher; animaSai: leaving; objAnima: panel.parent; shade: shade; titulo: title }

    ZorvTween {
        id: leaving
        enabled: false
        go: card
        posicao: ({ ativo: true, destino: Qt.point(0, -800), tempo: 1.1, tipo: "EaseInQuad" })
    }

    Scrim { id: shade }

    Card {
        id: card
        // Off centre, since the badge stands above it.
        Node.pivot: Qt.point(0.5, 0.6)
        Node.position: Qt.point(0, 0)
        width: 640
        height: 420

        Box {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 200
            height: 200
            radius: 100
            color: Theme.paper
            border { width: 12; color: panel.accent }

            Emoji { anchors.centerIn: parent; size: 104; text: launcher.picture }
            Picture { visible: launcher.isPassed; x: 144; width: 64; height: 64; source: "map/props/tick" }
        }

        Heading {
            visible: launcher.isChallenge
            y: 112
            width: parent.width
            size: 28
            color: panel.accent
            Dialogo { textos: ["Desafio", "Challenge", "Desafío"] }
        }

        Heading {
            visible: !launcher.isChallenge
            y: 112
            width: parent.width
            size: 28
            color: panel.accent
            Dialogo { textos: ["Ditado", "Dictation", "Dictado"] }
        }

        Heading {
            id: title
            x: 32
            y: 152
            width: parent.width - 64
            size: Theme.titleSize

            Titulos { chamaDidaticos: launcher }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 222
            spacing: 4

            Repeater {
                model: 10
                Picture { width: 36; height: 36; source: index < launcher.bestScore ? "map/star" : "map/star_empty" }
            }
        }

        BigButton {
            objectName: "playActivity"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
            width: 240
            height: 102
            radius: 48
            iconName: "play_arrow"
            iconSize: 72
            color: Theme.right
            onClicked: launcher.Chama()
        }

        RoundButton {
            objectName: "closePanel"
            anchors { right: parent.right; top: parent.top; margins: 16 }
            iconName: "close"
            color: Theme.mist
            onClicked: launcher.Volta()
        }
    }
}
