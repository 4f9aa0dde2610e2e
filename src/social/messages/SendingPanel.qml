import QtQuick
import Varnel
import Varnel.Theme

// Covers the screen while a sent message flies off, and while the overlay closes.
Scrim {
    property alias card: card
    property alias track: track
    property alias bar: bar

    Node.active: false

    Spinner { anchors.centerIn: parent; visible: !card.visible }

    Card {
        id: card
        Node.active: false
        anchors.centerIn: parent
        width: 620
        height: 320

        Heading {
            y: 32
            width: parent.width

            Dialogo { textos: ["Enviando sua mensagem…", "Sending your message…", "Enviando tu mensaje…"] }
        }

        Picture { x: 440; y: 104; width: 130; height: 130; source: "social/letter_new" }

        Picture {
            id: plane

            property real bob: 0

            x: 40 + 310 * bar.fillAmount
            y: 104 + bob
            width: 130
            height: 130
            source: "social/letter_sent"

            SequentialAnimation on bob {
                running: card.visible
                loops: Animation.Infinite

                NumberAnimation { to: 8; duration: 600; easing.type: Easing.InOutSine }
                NumberAnimation { to: -8; duration: 600; easing.type: Easing.InOutSine }
            }
        }

        Bar { id: track; Node.active: false; x: 50; y: 256; width: 520 }
        Bar { id: bar; Node.active: false; anchors.fill: track; color: Theme.right; trackColor: "transparent" }
    }
}
