import QtQuick
import Varnel.Theme

DayCell { color: Theme.blue; textColor: "white" }
