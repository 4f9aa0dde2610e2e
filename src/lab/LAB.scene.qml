import QtQuick
import Varnel
import Varnel.Theme
import "controller"

Scene {
    Item {
        anchors.fill: parent
        enabled: !panel.visible
        opacity: panel.visible ? 0 : 1

        Backdrop {}
        TitleBar { id: titleBar; text: "Lab"; color: Theme.teal; backButton.objectName: "btVoltar"; onBack: list.voltarParaMenu() }

        Picture {
            id: parrot
            x: Math.max(8, (buttons.x - width) / 2)
            anchors { bottom: parent.bottom; bottomMargin: 36 }
            width: 240
            height: 304
            source: "lab/parrot"
        }

        Card {
            anchors { horizontalCenter: parrot.horizontalCenter; bottom: parrot.top; bottomMargin: 20 }
            width: 220
            height: 128

            Rectangle { x: 100; y: parent.height - 14; width: 24; height: 24; rotation: 45; color: Theme.paper }
            Heading { visible: !parrotsNotice.visible; anchors.fill: parent; text: "Listen.\nSpeak.\nHear yourself!"; size: 26; color: Theme.teal }

            BodyText {
                id: parrotsNotice
                objectName: "parrotsStorageNotice"
                Node.active: false
                anchors { fill: parent; margins: 12 }
                size: Theme.smallSize
                color: Theme.wrong
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
            }
        }

        Grid {
            id: buttons
            x: (parent.width - 984) / 2 + 120
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
            columns: 4
            spacing: 16
        }

        Card {
            id: emptyNotice
            Node.active: false
            anchors.centerIn: parent
            width: 640
            height: 180

            Heading { anchors { fill: parent; margins: Theme.margin } text: "This book has no Lab lessons.\nTry Pallomar 1, 2 or 3!" }
        }
    }

    LabPanel { id: panel; Node.active: false }
    LoadingCover { id: cover; z: 1 }

    Item {
        objectName: "controleLab"

        DataLab {}
        RecordingSender { storageNotices: [parrotsNotice, panel.storageNotice] }

        TelaLessons {
            id: list
            panelBotoes: buttons
            botaoLessonClonado: "LessonButton"
            telaLoading: cover
            telaLab: panel
            fundoLabImage: panel.background
            bookLabel: titleBar.title
            emptyNotice: emptyNotice
        }
    }
}
