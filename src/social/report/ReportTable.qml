import QtQuick
import Varnel
import Varnel.Theme
import ".."

// The headings, the pages side by side, and the buttons that turn them.
Item {
    property alias headings: headings
    property alias scroller: scroller
    property alias notice: notice
    property alias footnote: footnote
    property alias pageButtons: pageButtons
    property alias pager: pager

    ReportLine { id: headings; height: 48; color: Theme.blue; headings: true }

    // Only the pages in sight are made, each with its rows.
    ListView {
        id: scroller

        // How many pages lie to the left.
        property real offset

        anchors { fill: parent; topMargin: headings.height + 4; bottomMargin: footer.height + 8 }
        orientation: ListView.Horizontal
        model: pager.count
        delegate: ReportPage {
            required property int index

            scroller: ListView.view
            rows: pager.rowsOf(index)
        }
        contentX: offset * width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 0
        clip: true
        onDragStarted: pager.beginSwipe()
        onDragEnded: pager.endSwipe()
    }

    Illustration {
        anchors.centerIn: scroller
        visible: pager.count === 0 && !notice.visible
        source: "social/clipboard"
        pictureHeight: 190

        Dialogo {
            textos: ["Escolha um período e gere o relatório.", "Choose a period and generate the report.",
                     "Elige un período y genera el informe."]
        }
    }

    Illustration {
        id: notice
        Node.active: false
        anchors.centerIn: scroller
        source: "social/empty_tray"
        text: "Não há dados para exibir"
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 62

        BodyText {
            id: footnote
            x: 8
            height: parent.height
            size: Theme.smallSize
            color: Theme.softInk
            text: "* O campo 'Acertos' não se aplica a esta atividade."
        }

        Row {
            anchors.right: parent.right
            spacing: 10

            RoundButton {
                objectName: "previousPage"
                visible: pager.count > 0
                size: Theme.touchSize
                iconName: "chevron_left"
                enabled: pager.current > 0
                onClicked: pager.turnTo(pager.current - 1)
            }

            // Shows seven buttons at most, with the current one in the middle.
            ListView {
                id: pageButtons

                readonly property real pitch: Theme.touchSize + spacing

                y: 2
                width: Math.min(count * pitch - spacing, 7 * pitch - spacing)
                height: Theme.touchSize
                orientation: ListView.Horizontal
                spacing: 6
                model: pager.count
                delegate: ReportPageButton {
                    required property int index

                    text: index + 1
                    current: index === pager.current
                    onClicked: pager.turnTo(index)
                }
                contentX: Math.max(0, Math.min((pager.current - 3) * pitch, count * pitch - spacing - width))
                interactive: false
                clip: true
            }

            RoundButton {
                objectName: "nextPage"
                visible: pager.count > 0
                size: Theme.touchSize
                iconName: "chevron_right"
                enabled: pager.current < pager.count - 1
                onClicked: pager.turnTo(pager.current + 1)
            }
        }
    }

    PageSnap { id: pager; scroller: scroller }
}
