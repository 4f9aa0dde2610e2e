import QtQuick
import Varnel
import Varnel.Theme

// Stays active while its overlay is hidden, because the digits unlock after the closing.
Item {
    id: gate

    property alias rules: rules
    property alias overlay: overlay

    signal givenUp()

    component Digit: BigButton {
        id: digit

        objectName: "botoes" + text
        width: 104
        height: 96
        textSize: Theme.titleSize
        color: Theme.purple
        onClicked: rules.clicaNumeros(digit)
    }

    Dialog {
        id: overlay
        cardWidth: 680
        spacing: 14
        card.Node.scale: Qt.point(0, 0)

        Item {
            width: parent.width
            height: 64

            Row {
                anchors.centerIn: parent
                spacing: 12

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 44; color: Theme.purple }
                Heading { id: adults; size: Theme.titleSize }
            }

            RoundButton {
                objectName: "gateClose"
                anchors { right: parent.right; top: parent.top; margins: -16 }
                iconName: "close"
                color: Theme.mist
                onClicked: gate.givenUp()
            }
        }

        Heading { id: select; width: parent.width; size: Theme.buttonSize; color: Theme.softInk }

        Box {
            width: parent.width
            height: 80
            radius: Theme.radius
            color: Theme.mist

            BodyText { id: words; anchors.centerIn: parent; size: 40 }
        }

        Grid {
            id: keys
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 10
            columns: 5
            spacing: 20

            Digit { text: "1" } Digit { text: "2" } Digit { text: "3" } Digit { text: "4" } Digit { text: "5" }
            Digit { text: "6" } Digit { text: "7" } Digit { text: "8" } Digit { text: "9" } Digit { text: "0" }
        }
    }

    AudioSource { clip: "Sons/Efeitos/wrong" }

    URLCodigo {
        id: rules
        telaControlePais: overlay
        painelCodigo: overlay.card
        botoes: Array.from(keys.children)
        textoNumeros: words
        txtSelecione: select
        txtAdultos: adults
    }
}
