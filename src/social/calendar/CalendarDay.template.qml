import QtQuick

DayCell {}
