import QtQuick
import Varnel
import Varnel.Theme

// The signs of the activities in the order of the trail: Challenge 1, Dictation 1, Challenge 2...
// Each stands aside from the straight walks between the arrivals and the arrows, and where a walk
// to it ends, every arrow of the screen lies away from it.
Item {
    Repeater {
        model: [
            [-27, 3.88], [-16.6, 4.28],
            [-12, 5.88], [-7.8, 3.08],
            [-4.8, 3.68], [1.8, 1.08],
            [4.6, 10.78], [6.2, 13.38],
            [7.6, 10.38], [5.8, 25.48],
            [20, 26.68], [21.8, 14.18],
            [14.8, 11.38], [15.2, 0.68],
            [29.6, 5.68], [35, 1.88],
            [44.8, 4.68], [48.8, -0.12],
            [49, 11.38], [43, 15.58],
            [39.2, 14.18], [38, 23.88],
            [41, 24.07], [52, 21.27],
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
            // The sign takes the tap; only its post stops the child, as it would on a real path.
            BoxCollider { size: Qt.size(1.6, 2.1); isTrigger: true }
            BoxCollider { size: Qt.size(1, 0.3); offset: Qt.point(0, -0.8); takesTaps: false }

            Didatico {
                game: marker.number
                tipo: marker.isChallenge ? Didatico.CHALLENGE : Didatico.DICTATION
                imagem: picture
                check: tick
            }
        }
    }
}
