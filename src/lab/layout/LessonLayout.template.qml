import QtQuick
import Varnel
import Varnel.Theme

// A lesson's pages, between the title and the time bar of the Lab panel.
Item {
    id: layout

    required property var pages
    required property bool keepsScroll
    // The name of the sound that plays or of the item being recorded.
    property string currentAudio
    // The round buttons of the page in view, which the Lab panel's legend explains.
    readonly property list<string> legend: pages[pager.currentIndex]?.legend ?? []

    anchors { fill: parent; topMargin: 92 }

    Pager {
        id: pager
        objectName: "pager"
        anchors { fill: parent; bottomMargin: 102 }
        interactive: navigation.enabled
        onAdvanced: counter.item.steps.AvancaPag()
        onWentBack: counter.item.steps.VoltaPag()

        Repeater {
            model: layout.pages

            LessonPage {
                required property var modelData
                page: modelData
                currentAudio: layout.currentAudio
            }
        }
    }

    Card {
        id: navigation
        Node.tag: "botoesAudio"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: 18 }
        width: 400
        height: 76

        component Arrow: RoundButton {
            anchors.verticalCenter: parent.verticalCenter
            size: 56
            color: Theme.teal
        }

        Arrow { objectName: "btVoltaPag"; x: 10; iconName: "arrow_back"; enabled: pager.currentIndex > 0; onClicked: pager.decrementCurrentIndex() }
        Heading { id: pageLabel; y: 8; width: parent.width; size: 26 }
        PageDots { y: 49; anchors.horizontalCenter: parent.horizontalCenter; pager: pager; color: Theme.teal }

        Arrow {
            objectName: "btAvancaPag"
            x: parent.width - width - 10
            iconName: "arrow_forward"
            enabled: pager.currentIndex < pager.count - 1
            onClicked: pager.incrementCurrentIndex()
        }
    }

    Loader { id: counter; sourceComponent: layout.keepsScroll ? plainCounter : rewindingCounter }

    Component {
        id: rewindingCounter

        Item {
            property alias steps: steps

            MudaTextoAtividade { id: steps; textAtv: pageLabel; content: pager.content }
        }
    }

    Component {
        id: plainCounter

        Item {
            property alias steps: steps

            MudaTextoAtividade_2_0 { id: steps; textAtv: pageLabel }
        }
    }
}
