import QtQuick
import Varnel
import Varnel.Theme

// A dialogue's buttons and its script, in which the turn that is running lights up.
Item {
    id: conversation

    required property var page
    property string currentAudio
    // The pupil's turns whose takes reached the school.
    property list<string> sentTurns
    property alias script: script
    readonly property string hint: "Tap Record all and speak after each beep. Then play the whole conversation."

    height: Math.max(controls.height, script.height)

    Card { id: controls; width: 300; height: 400 }

    Item {
        objectName: "conteudo"

        component Action: BigButton { x: 20; width: 260 }

        Action {
            readonly property bool needsMicrophone: true
            property bool hasMicrophone: true

            objectName: conversation.page.name + "-recordAll"
            Node.tag: "botoesAudio"
            y: 20
            text: "Record all"
            iconName: hasMicrophone ? "mic" : "mic_off"
            color: Theme.wrong
        }

        Action { objectName: conversation.page.name + "-playAll"; Node.tag: "botoesAudio"; y: 98; text: "Play all"; iconName: "headset"; color: Theme.teal }
        Action { objectName: conversation.page.name + "-key"; y: 176; text: "Answer key"; iconName: "vpn_key"; color: Theme.gold }
        BodyText { x: 24; y: 252; width: 256; height: 136; size: 21; color: Theme.softInk }
    }

    Column {
        id: script
        x: controls.width + 16
        width: parent.width - x
        spacing: 8

        Repeater {
            model: conversation.page.script

            // The template takes the children named after key panels as its keys.
            Item {
                id: line

                required property var modelData
                readonly property bool isKey: modelData.role === "key"

                objectName: isKey ? "chaResp" : "turn"
                Node.active: !isKey
                width: script.width
                height: content.height

                Loader { id: content; x: line.modelData.role === "partner" ? 0 : line.width - width; sourceComponent: line.isKey ? key : bubble }
                Component { id: key; KeyPanel { objectName: ""; Node.active: true; width: 640 } }
                Component { id: bubble; Bubble { turn: line.modelData; widest: line.width - 60; isCurrent: turn.audio === conversation.currentAudio; isSent: conversation.sentTurns.includes(turn.audio) } }
            }
        }
    }
}
