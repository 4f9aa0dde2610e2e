import QtQuick
import Varnel
import Varnel.Theme

Scrim {
    id: panel

    property alias won: won
    property alias lost: lost
    property alias percent: percent
    property alias rightCount: rightTally.count
    property alias wrongCount: wrongTally.count

    signal closed()

    Node.active: false
    Keys.onReturnPressed: closed()
    Keys.onEnterPressed: closed()

    component Outcome: Item {
        property alias text: words.text
        property alias picture: picture.source

        Node.active: false
        anchors.fill: parent

        Heading { id: words; x: 400; y: 36; width: 400; size: Theme.titleSize; color: Theme.purple }
        Picture { id: picture; x: 20; y: 50; width: 380; height: 360; fit: Picture.Contain }
    }

    component Tally: Box {
        id: tally

        property alias count: count
        property alias iconName: icon.name
        property alias caption: caption.text
        property color accent

        width: 192
        height: 88
        radius: Theme.radius
        color: Theme.mist

        Icon { id: icon; x: 20; y: 20; size: 48; color: tally.accent }
        Heading { id: count; x: 76; y: 6; width: 104; size: 38 }
        Heading { id: caption; x: 76; y: 52; width: 104; size: Theme.smallSize; color: Theme.softInk }
    }

    Card {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 840
        height: 460

        Outcome { id: won; text: "Congratulations!"; picture: "activities/owl_winner" }
        Outcome { id: lost; text: "Try again."; picture: "activities/owl_sad" }
        Heading { id: percent; x: 400; y: 92; width: 400; size: 96 }

        Row {
            x: 400
            y: 226
            spacing: 16

            Tally { id: rightTally; iconName: "check_circle"; caption: "right"; accent: Theme.right }
            Tally { id: wrongTally; iconName: "cancel"; caption: "wrong"; accent: Theme.wrong }
        }

        BigButton {
            objectName: "btGravaDados"
            x: 400
            y: 344
            width: 400
            height: 80
            text: "OK"
            color: Theme.purple
            onClicked: panel.closed()
        }
    }
}
