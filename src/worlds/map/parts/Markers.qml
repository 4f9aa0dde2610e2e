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
            [-10.8, 1], [-6.6, 1],
            [-2.4, 1], [1.8, 1],
            [-5.85, 13.4], [-5.6, 10.97],
            [9.65, 11.7], [9.5, 20.23],
            [16.75, 20.23], [22.95, 12.6],
            [12.85, 13], [15.6, -0.7],
            [28.6, -0.7], [35, -0.7],
            [44, -0.7], [48.6, -0.7],
            [43.6, 10.85], [40.6, 10.85],
            [37.6, 10.85], [44.2, 20.35],
            [47.6, 20.35], [53.65, 21.8],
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
