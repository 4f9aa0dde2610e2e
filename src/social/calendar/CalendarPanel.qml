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
    readonly property real growth: followsHeight ? height / 720 : 1

    Node.active: false

    component Weekday: Heading { width: days.cellWidth; size: Math.round(22 * panel.growth); color: Theme.softInk }
    component MonthButton: BigButton { y: 84 * panel.growth; width: 190 * panel.growth; height: 62 * panel.growth; color: Theme.mist; textSize: Math.round(Theme.smallSize * panel.growth); iconSize: Math.round(26 * panel.growth) }

    Card {
        anchors.centerIn: parent
        width: 680 * panel.growth
        height: 620 * panel.growth
        radius: Math.round((Theme.radius + 12) * panel.growth) // The sheet's corners grow too.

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

        Heading { id: year; anchors.horizontalCenter: parent.horizontalCenter; height: 72 * panel.growth; color: "white"; size: Math.round(36 * panel.growth) }

        RoundButton {
            objectName: "btnFecharCalendario"
            anchors { right: parent.right; rightMargin: 14 * panel.growth }
            y: 6 * panel.growth
            size: Math.round(Theme.touchSize * panel.growth)
            color: Theme.paper
            iconName: "close"
            onClicked: panel.report.FechaCalendario("")
        }

        MonthButton { id: previous; x: 24 * panel.growth; iconName: "chevron_left"; onClicked: calendar.BtnChangeMonth(true) }
        Heading { id: month; anchors { left: previous.right; right: next.left; verticalCenter: previous.verticalCenter } size: Math.round(30 * panel.growth) }
        MonthButton { id: next; x: parent.width - width - 24 * panel.growth; iconName: "chevron_right"; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true; onClicked: calendar.BtnChangeMonth(false) }

        Row {
            x: days.x
            y: 164 * panel.growth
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

            readonly property real cellWidth: 84 * panel.growth
            readonly property real cellHeight: 60 * panel.growth
            readonly property real sizeFactor: panel.growth

            x: 28 * panel.growth
            y: 204 * panel.growth
            columns: 7
            spacing: 6 * panel.growth
        }
    }
}
