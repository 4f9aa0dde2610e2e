import QtQuick
import Varnel
import Varnel.Theme
import ".."

// The headings, the pages side by side, and the buttons that turn them.
Item {
    property alias headings: headings
    property alias scroller: scroller
    property alias pages: pages
    property alias notice: notice
    property alias footnote: footnote
    property alias pageButtons: pageButtons
    property alias pager: pager

    ReportLine { id: headings; height: 48; color: Theme.blue; headings: true }

    Flickable {
        id: scroller

        // How many pages lie to the left.
        property real offset

        anchors { fill: parent; topMargin: headings.height + 4; bottomMargin: footer.height + 8 }
        contentX: offset * width
        contentWidth: pages.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 0
        clip: true
        onDragStarted: pager.beginSwipe()
        onDragEnded: pager.endSwipe()

        Row { id: pages }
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
            Flickable {
                readonly property real pitch: Theme.touchSize + pageButtons.spacing

                y: 2
                width: Math.min(contentWidth, 7 * pitch - pageButtons.spacing)
                height: Theme.touchSize
                contentWidth: pageButtons.width
                contentX: Math.max(0, Math.min((pager.current - 3) * pitch, contentWidth - width))
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row { id: pageButtons; spacing: 6 }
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
