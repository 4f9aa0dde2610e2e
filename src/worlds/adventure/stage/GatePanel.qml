import QtQuick
import Varnel
import Varnel.Theme

// The quiz gate. The stage manager fills in and binds its buttons.
Dialog {
    id: gate
    property alias buttons: buttons
    property var ticks: [first.tick, second.tick, third.tick]
    property alias closeButton: closeButton
    property alias continueButton: continueButton

    component ActivityButton: Pressable {
        id: button
        property alias tick: tick

        width: 560
        height: 88
        Picture { objectName: "face"; anchors.fill: parent }
        Icon { x: 24; y: 18; size: 44; color: "white"; name: button.text.startsWith("C") ? "extension" : "headset" }
        Heading { x: 80; width: 400; height: 80; text: button.text; size: 28; color: "white" }
        Box {
            id: tick
            objectName: button.objectName + "Tick"
            x: 490; y: 14; width: 52; height: 52; radius: 26
            color: Theme.right
            border { width: 4; color: "white" }
            Node.active: false
            Icon { anchors.centerIn: parent; name: "check"; size: 34; color: "white" }
        }
    }

    spacing: 18
    Heading {
        width: parent.width
        size: Theme.titleSize
        text: "Show what you know!"
    }
    BodyText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.softInk
        text: "Score 70% or more to earn each check mark."
    }
    Column {
        id: buttons
        spacing: 12
        ActivityButton { id: first; objectName: "botaoDicCha0" }
        ActivityButton { id: second; objectName: "botaoDicCha1" }
        ActivityButton { id: third; objectName: "botaoDicCha2" }
    }
    BigButton { id: continueButton; anchors.horizontalCenter: parent.horizontalCenter; width: 380; color: Theme.gold }
    CornerButton { id: closeButton; parent: gate.card }
}
