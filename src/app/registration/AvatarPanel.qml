import QtQuick
import Varnel
import Varnel.Theme

Step {
    id: panel

    required property AcoesMenu actions
    property alias name: name
    property alias nameAlert: nameEntry.alert
    property alias choiceAlert: choiceAlert
    property alias boys: boys
    property alias girls: girls

    number: 3
    nextButton.objectName: "stepNext3"

    component Gender: Choice {
        required property string code
        required property string figure

        objectName: figure + "Button"
        width: 190
        height: 160
        chosen: panel.actions.generoAvatar === code
        onClicked: panel.actions.clickMeninoOuMenina(code)

        Picture { x: 37; y: 8; width: 116; height: 116; source: "avatars/" + parent.figure + "1_head" }
    }

    Column {
        x: panel.side
        y: 116
        spacing: 20

        Gender { code: "1"; figure: "boy"; captions: ["Menino", "Boy", "Niño"] }
        Gender { code: "2"; figure: "girl"; captions: ["Menina", "Girl", "Niña"] }
    }

    Item {
        id: stage
        x: 278
        y: 116
        width: 754
        height: 340

        Box {
            visible: panel.actions.generoAvatar === ""
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.mist

            Emoji { anchors { centerIn: parent; verticalCenterOffset: -44 } size: 80; text: "👈" }

            BodyText {
                anchors { centerIn: parent; verticalCenterOffset: 54 }
                size: Theme.buttonSize

                Dialogo {
                    textos: ["Toque em um rosto para ver os avatares.", "Tap a face to see the avatars.",
                             "Toca una cara para ver los avatares."]
                }
            }
        }

        AvatarSet {
            id: boys
            actions: panel.actions
            figure: "boy"
            names: [["Explorador", "Explorer", "Explorador"], ["Inventor", "Inventor", "Inventor"], ["Artista", "Artist", "Artista"]]
        }

        AvatarSet {
            id: girls
            actions: panel.actions
            figure: "girl"
            names: [["Exploradora", "Explorer", "Exploradora"], ["Inventora", "Inventor", "Inventora"], ["Artista", "Artist", "Artista"]]
        }
    }

    Alert { id: choiceAlert; anchors { top: stage.bottom; topMargin: 8; left: stage.left; right: stage.right } height: 34 }

    Entry {
        id: nameEntry
        x: panel.side
        y: 512
        width: 560
        captions: ["Nome do avatar", "Avatar name", "Nombre del avatar"]

        Field {
            id: name
            anchors.fill: parent
            icon: "face"
            KeyNavigation.tab: panel.nextButton
            onAccepted: panel.next()

            Dialogo { target: "placeholderText"; textos: ["5 letras ou mais", "5 letters or more", "5 letras o más"] }
        }
    }
}
