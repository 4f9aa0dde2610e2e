import QtQuick
import Varnel.Theme

// What the round buttons of a page do, for the buttons that it has.
Row {
    id: legend

    property bool hasMicrophone: true
    property list<string> entries

    component Entry: Row {
        required property string entry
        property alias icon: icon.name
        property alias color: disc.color
        property alias text: label.text

        objectName: "legend-" + entry
        visible: legend.entries.includes(entry)
        spacing: 10

        Box {
            id: disc
            width: 36
            height: 36
            radius: 18

            Icon { id: icon; anchors.centerIn: parent; size: 22; color: Qt.colorEqual(disc.color, Theme.gold) ? Theme.ink : "white" }
        }

        Heading { id: label; height: 36; size: 22 }
    }

    spacing: 26

    Entry { entry: "listen"; icon: "volume_up"; color: Theme.blue; text: "Listen" }
    Entry { entry: "record"; icon: legend.hasMicrophone ? "mic" : "mic_off"; color: legend.hasMicrophone ? Theme.wrong : Theme.softInk; text: legend.hasMicrophone ? "Record" : "No microphone" }
    Entry { entry: "hearYourself"; icon: "headset"; color: Theme.teal; text: "Hear yourself" }
    Entry { entry: "answerKey"; icon: "vpn_key"; color: Theme.gold; text: "Answer key" }
}
