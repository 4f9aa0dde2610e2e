import QtQuick
import Varnel
import Varnel.Theme

// The frame around a lesson: its titles, the way out, and the time bar.
Item {
    id: panel

    property alias background: background
    property bool hasMicrophone: true
    // The lesson's layout, once one is open.
    property QtObject lessonLayout
    property alias storageNotice: storageNotice

    anchors.fill: parent

    Blocker {}
    Picture { id: background; anchors.fill: parent; fit: Picture.Cover; source: "lab/FundoImpar" }

    Rectangle {
        width: parent.width
        height: 92
        color: Theme.teal

        RoundButton {
            objectName: "btFechar"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            size: 60
            iconName: "close"
            color: Theme.paper
            onClicked: lab.ClickFecharLesson()
        }

        Column {
            anchors { left: parent.left; right: parent.right; leftMargin: 108; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }

            Heading { objectName: "nomeLivro_text"; size: 22; color: "white" }
            Heading { objectName: "nomeLicao_text"; width: parent.width; size: 30; color: "white"; horizontalAlignment: Text.AlignLeft }
        }
    }

    Card {
        readonly property bool holdsLegendOnly: !timeBar.visible && !waitNotice.isShown && !storageNotice.visible

        objectName: "footer"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: 18 }
        width: holdsLegendOnly ? legend.width + 2 * Theme.margin : 800
        height: 76
        // Fading leaves the visibility of what it holds to the Lab, which shows and hides them.
        opacity: holdsLegendOnly && legend.entries.length === 0 ? 0 : 1

        Item {
            visible: !timeBar.visible && !waitNotice.isShown
            anchors.fill: parent

            Legend {
                id: legend
                visible: !storageNotice.visible
                anchors.centerIn: parent
                hasMicrophone: panel.hasMicrophone
                entries: panel.lessonLayout ? panel.lessonLayout.legend : []
            }

            LostTakeNotice { id: storageNotice; objectName: "storageNotice"; anchors.fill: parent }
        }

        WaitNotice { id: waitNotice; anchors.centerIn: parent; isSilent: !timeBar.visible }
        TimeBar { id: timeBar; anchors.fill: parent }
    }

    LoadingCover { id: cover }

    Item {
        objectName: "controleAudio"

        Lab { id: lab; telaLoading: cover }
    }
}
