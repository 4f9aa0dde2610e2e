import QtQuick
import Varnel
import Varnel.Theme

// Confetti and a trophy over the last screen.
Item {
    id: celebration

    Picture {
        x: -width / 2
        // A large drawing, which even a hidden picture would render.
        source: celebration.visible ? "map/confetti" : ""
        NumberAnimation on y { running: celebration.visible; loops: Animation.Infinite; from: -900; to: 480; duration: 5000 }
    }

    Card {
        Node.position: Qt.point(0, -3.9)
        width: row.width + 72
        height: 104

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 20

            Emoji { size: 60; text: "🏆" }

            Heading {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.titleSize
                Dialogo { textos: ["Você conseguiu!", "You made it!", "¡Lo lograste!"] }
            }
        }
    }
}
