import QtQuick
import Varnel
import Varnel.Theme

// The avatar with its level and the experience that each activity has brought.
Scrim {
    id: panel

    property alias figure: figure
    property alias progressText: progressText.text
    property alias name: name
    property alias level: level
    property alias bar: bar
    property alias dictationPoints: dictation.value
    property alias challengePoints: challenge.value
    property alias totalPoints: total.value

    signal dismissed()

    Node.active: false

    component Points: Box {
        id: row

        property alias title: title.text
        property alias iconName: icon.name
        property alias value: value
        property color accent

        width: parent.width
        height: 72
        radius: Theme.radius
        color: Qt.alpha(accent, 0.1)

        Icon { id: icon; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 38; color: row.accent }
        Heading { id: title; x: 74; height: parent.height; size: 28 }
        Heading { id: value; anchors { right: parent.right; rightMargin: 24 } height: parent.height; size: 30 }
    }

    Card {
        anchors.centerIn: parent
        width: 940
        height: 580

        Box {
            x: 28
            y: 28
            width: 360
            height: 524
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.sky }
                GradientStop { position: 1; color: "#DDF5FF" }
            }

            Picture { x: 20; y: 416; source: "menu/pedestal" }
            Picture { id: figure; x: 30; y: 20; width: 300; height: 460 }
        }

        Column {
            x: 424
            y: 44
            width: 476
            spacing: 16

            Heading { id: name; width: parent.width - 30; height: 60; size: Theme.titleSize; horizontalAlignment: Text.AlignLeft }

            Item {
                width: parent.width
                height: 146

                Box {
                    y: 8
                    width: 112
                    height: 112
                    radius: 56
                    color: Theme.gold

                    Heading { y: 14; width: parent.width; size: 22; Dialogo { textos: ["Nível", "Level", "Nivel"] } }
                    Heading { id: level; y: 34; width: parent.width; size: 52 }
                }

                Heading { x: 134; y: 22; size: 24; color: Theme.softInk; Dialogo { textos: ["Experiência", "Experience", "Experiencia"] } }
                Heading { id: progressText; anchors.right: parent.right; y: 22; size: 24 }
                Bar { id: bar; x: 134; y: 62; width: parent.width - x; height: 32 }
            }

            Points { id: dictation; title: "Dictation"; iconName: "hearing"; accent: Theme.blue }
            Points { id: challenge; title: "Challenge"; iconName: "timer"; accent: Theme.purple }
            Points { id: total; title: "Total"; iconName: "star"; accent: "#D98A00" }
        }

        CloseButton { objectName: "btnFecharAvatar"; onClicked: panel.dismissed() }
    }
}
