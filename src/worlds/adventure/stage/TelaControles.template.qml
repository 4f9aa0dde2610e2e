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
        text: "How to play"
    }
    Hint {
        picture: "hud/run"
        text: "Tap to run. Tap again to stop and wait."
    }
    Hint {
        picture: "hud/jump"
        text: "Tap to jump over gaps and dangers."
    }
    Hint {
        picture: "pieces/star"
        text: "Collect the 30 stars and reach the finish before the time is up."
    }
    Hint {
        picture: "pieces/checkpoint"
        text: "After the flag, you can try again from there."
    }
    BigButton {
        objectName: "btFechaControles"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        iconName: "play_arrow"
        color: Theme.gold
        onClicked: panel.fechaTelaControles()
        text: "Play"
    }
}
