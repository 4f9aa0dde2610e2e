import QtQuick
import Varnel.Theme

DayCell { enabled: false; color: "transparent"; textColor: Theme.softInk }
