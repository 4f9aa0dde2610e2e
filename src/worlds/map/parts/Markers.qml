import QtQuick
import Varnel
import Varnel.Theme

// The signs of the activities in the order of the trail: Challenge 1, Dictation 1, Challenge 2...
// Each stands at an edge of its screen's open ground with the foot of its post in the trees or the
// bank, so that it stands in no walk to anything else, and its board reaches over the ground,
// where a walk to it touches the board before anything else.
Item {
    Repeater {
        model: [
            [-27.8, -0.7], [-21.6, -0.7],
            [-10.8, 1], [-6.6, 1],
            [-2.4, 1], [1.8, 1],
            [-5.85, 13.4], [-5.6, 11.2],
            [9.65, 11.7], [9.5, 20.23],
            [16.75, 20.23], [22.4, 10.05],
            [20.8, 10], [15.6, -0.7],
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
