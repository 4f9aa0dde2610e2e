import QtQuick
import Varnel
import Varnel.Theme

// The signs of the activities in the order of the trail: Challenge 1, Dictation 1, Challenge 2...
// Each stands on open ground: the middle of its board, where a tap on it lands, is clear of the
// trees and of the exits, so that the walk to it ends before the board.
Item {
    Repeater {
        model: [
            [-27.8, 0.6], [-16.6, 4.28],
            [-12, 5.3], [-7.4, -0.1],
            [-3.4, 0.4], [1.8, 1.08],
            [-3.8, 10.0], [9.0, 13.8],
            [8.6, 10.2], [5.8, 25.48],
            [20, 26.68], [21.8, 14.18],
            [14.8, 11.38], [15.2, 0.68],
            [29.6, 5.68], [33.9, -0.5],
            [44.8, 4.68], [48.8, -0.12],
            [49, 11.38], [43, 15.58],
            [39.2, 14.18], [38.1, 23.9],
            [37.6, 20.8], [52, 21.27],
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
            // The sign takes the tap; only the foot of its post stops the child, as it would on a
            // real path, so that a child walking on from beside the board is not caught on it.
            BoxCollider { size: Qt.size(1.6, 2.1); isTrigger: true }
            BoxCollider { size: Qt.size(0.3, 0.2); offset: Qt.point(0, -0.85); takesTaps: false }

            Didatico {
                game: marker.number
                tipo: marker.isChallenge ? Didatico.CHALLENGE : Didatico.DICTATION
                imagem: picture
                check: tick
            }
        }
    }
}
