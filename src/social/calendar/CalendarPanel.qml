import QtQuick
import Varnel
import Varnel.Theme

// The date picker, over the dimmed report.
Scrim {
    id: panel

    required property GraficosRelatorios report
    // Grows with the canvas's height.
    property bool followsHeight
    // Every length is multiplied by it, rather than the card scaled, so that rounded corners stay
    // smooth and seamless.
    readonly property real k: followsHeight ? height / 720 : 1

    Node.active: false

    component Weekday: Heading { width: days.cellWidth; size: Math.round(22 * panel.k); color: Theme.softInk }
    component MonthButton: BigButton { y: 84 * panel.k; width: 190 * panel.k; height: 62 * panel.k; color: Theme.mist; textSize: Math.round(Theme.smallSize * panel.k); iconSize: Math.round(26 * panel.k) }

    Card {
        anchors.centerIn: parent
        width: 680 * panel.k
        height: 620 * panel.k
        radius: Math.round((Theme.radius + 12) * panel.k) // The sheet's corners grow too.

        Picture {
            anchors.fill: parent

            Calendar {
                id: calendar
                graficosRelatorios: panel.report
                diasDiasSemanaText: [sunday, monday, tuesday, wednesday, thursday, friday, saturday]
                prevMonth: previous
                nextMonth: next
                currentMonth: month
                currentYear: year
                domContainer: days
                domSelected: "CalendarToday"
                domActive: "CalendarDay"
                domLocked: "CalendarLockedDay"
                background: "social/calendar_sheet"
            }
        }

        Heading { id: year; anchors.horizontalCenter: parent.horizontalCenter; height: 72 * panel.k; color: "white"; size: Math.round(36 * panel.k) }

        RoundButton {
            objectName: "btnFecharCalendario"
            anchors { right: parent.right; rightMargin: 14 * panel.k }
            y: 6 * panel.k
            size: Math.round(Theme.touchSize * panel.k)
            color: Theme.paper
            iconName: "close"
            onClicked: panel.report.FechaCalendario("")
        }

        MonthButton { id: previous; x: 24 * panel.k; iconName: "chevron_left"; onClicked: calendar.BtnChangeMonth(true) }
        Heading { id: month; anchors { left: previous.right; right: next.left; verticalCenter: previous.verticalCenter } size: Math.round(30 * panel.k) }
        MonthButton { id: next; x: parent.width - width - 24 * panel.k; iconName: "chevron_right"; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true; onClicked: calendar.BtnChangeMonth(false) }

        Row {
            x: days.x
            y: 164 * panel.k
            spacing: days.spacing

            Weekday { id: sunday }
            Weekday { id: monday }
            Weekday { id: tuesday }
            Weekday { id: wednesday }
            Weekday { id: thursday }
            Weekday { id: friday }
            Weekday { id: saturday }
        }

        // The day cells take their size from it.
        Grid {
            id: days

            readonly property real cellWidth: 84 * panel.k
            readonly property real cellHeight: 60 * panel.k
            readonly property real sizeFactor: panel.k

            x: 28 * panel.k
            y: 204 * panel.k
            columns: 7
            spacing: 6 * panel.k
        }
    }
}
