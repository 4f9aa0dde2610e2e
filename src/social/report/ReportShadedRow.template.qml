import QtQuick
import Varnel.Theme

ReportLine { color: Theme.mist }
