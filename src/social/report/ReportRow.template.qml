import QtQuick

ReportLine { color: "transparent" }
