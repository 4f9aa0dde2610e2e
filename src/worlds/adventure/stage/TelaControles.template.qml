import QtQuick
import Varnel
import Varnel.Theme

// How to play. The game is paused while it shows.
Dialog {
    component Hint: Row {
        id: hint
        property string picture
        property string text

        spacing: Theme.margin
        Picture { width: 84; height: 84; fit: Picture.Contain; source: "adventure/" + hint.picture }
        BodyText { width: 530; height: 84; text: hint.text; size: 26 }
    }

    Node.active: true
    cardWidth: 720
    spacing: 14
    TelaComandosNoJogo { id: panel }
    Heading {
        width: parent.width
        size: Theme.titleSize
        Dialogo { textos: ["Como jogar", "How to play", "Cómo jugar"] }
    }
    Hint {
        picture: "hud/run"
        Dialogo {
            textos: ["Toque para correr. Toque de novo para parar e esperar.",
                     "Tap to run. Tap again to stop and wait.",
                     "Toca para correr. Vuelve a tocar para parar y esperar."]
        }
    }
    Hint {
        picture: "hud/jump"
        Dialogo {
            textos: ["Toque para pular buracos e perigos.",
                     "Tap to jump over gaps and dangers.",
                     "Toca para saltar huecos y peligros."]
        }
    }
    Hint {
        picture: "pieces/star"
        Dialogo {
            textos: ["Pegue as 30 estrelas e chegue ao fim antes de o tempo acabar.",
                     "Collect the 30 stars and reach the finish before the time is up.",
                     "Recoge las 30 estrellas y llega a la meta antes de que se acabe el tiempo."]
        }
    }
    Hint {
        picture: "pieces/checkpoint"
        Dialogo {
            textos: ["Depois da bandeira, você pode tentar de novo a partir dela.",
                     "After the flag, you can try again from there.",
                     "Después de la bandera, puedes volver a intentarlo desde allí."]
        }
    }
    BigButton {
        objectName: "btFechaControles"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        iconName: "play_arrow"
        color: Theme.gold
        onClicked: panel.fechaTelaControles()
        Dialogo { textos: ["Jogar", "Play", "Jugar"] }
    }
}
