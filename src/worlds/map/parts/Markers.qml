import QtQuick
import Varnel
import Varnel.Theme

// The signs of the activities in the order of the trail: Challenge 1, Dictation 1, Challenge 2...
Item {
    Repeater {
        model: [
            [-26.6, 3.9], [-16.6, 4.2],
            [-11.5, 4.2], [-8.2, 3.9], [-4.8, 4.2], [1.8, 1.2],
            [-4.2, 11], [-4.2, 14.4], [7.6, 10.6],
            [5.6, 25.4], [20, 26.7],
            [23.4, 14.9], [14.2, 14.6],
            [15.2, 0.6], [29.6, 5.6],
            [35, 5], [45.6, 4.6], [48.8, -0.3],
            [52, 14.6], [42, 15.2], [38, 10.6],
            [38, 25], [41, 25], [52, 21.2],
        ]

        Picture {
            id: marker

            readonly property bool isChallenge: index % 2 === 0
            readonly property int number: Math.floor(index / 2) + 1

            objectName: (isChallenge ? "CHALLENGE_" : "DICTATION_") + number
            Node.tag: "titulosAdventureZQ"
            Node.position: Qt.point(modelData[0], modelData[1])
            source: isChallenge ? "map/props/marker_challenge" : "map/props/marker_dictation"

            Emoji { id: picture; x: 16; y: 10; width: 80; height: 80; size: 46 }
            Picture { id: tick; x: 74; y: -8; source: "map/props/tick"; Node.active: false }
            BoxCollider { size: Qt.size(1.6, 2.1) }

            Didatico {
                game: marker.number
                tipo: marker.isChallenge ? Didatico.CHALLENGE : Didatico.DICTATION
                imagem: picture
                check: tick
            }
        }
    }
}
