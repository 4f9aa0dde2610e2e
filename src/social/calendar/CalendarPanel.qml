import QtQuick
import Varnel
import Varnel.Theme

// The date picker, over the dimmed report.
Scrim {
    id: panel

    required property GraficosRelatorios report
    // Grows with the canvas's height.
    property bool followsHeight

    Node.active: false

    component Weekday: Heading { width: 84; size: 22; color: Theme.softInk }
    component MonthButton: BigButton { y: 84; width: 190; height: 62; color: Theme.mist; textSize: Theme.smallSize; iconSize: 26 }

    Card {
        anchors.centerIn: parent
        width: 680
        height: 620
        scale: panel.followsHeight ? panel.height / 720 : 1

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

        Heading { id: year; anchors.horizontalCenter: parent.horizontalCenter; height: 72; color: "white"; size: 36 }

        RoundButton {
            objectName: "btnFecharCalendario"
            anchors { right: parent.right; rightMargin: 14 }
            y: 6
            size: Theme.touchSize
            color: Theme.paper
            iconName: "close"
            onClicked: panel.report.FechaCalendario("")
        }

        MonthButton { id: previous; x: 24; iconName: "chevron_left"; onClicked: calendar.BtnChangeMonth(true) }
        Heading { id: month; anchors { left: previous.right; right: next.left; verticalCenter: previous.verticalCenter } size: 30 }
        MonthButton { id: next; x: parent.width - width - 24; iconName: "chevron_right"; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true; onClicked: calendar.BtnChangeMonth(false) }

        Row {
            x: days.x
            y: 164
            spacing: days.spacing

            Weekday { id: sunday }
            Weekday { id: monday }
            Weekday { id: tuesday }
            Weekday { id: wednesday }
            Weekday { id: thursday }
            Weekday { id: friday }
            Weekday { id: saturday }
        }

        Grid { id: days; x: 28; y: 204; columns: 7; spacing: 6 }
    }
}
