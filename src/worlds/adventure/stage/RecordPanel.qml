import QtQuick
import Varnel
import Varnel.Theme

Dialog {
    id: panel
    property alias stars: stars.label
    property alias time: time.label
    property alias score: score.label

    component Term: Badge { width: 140; color: Theme.mist }

    cardWidth: 620
    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; source: "adventure/hud/trophy"; PopIn {} }
    Heading {
        width: parent.width
        size: Theme.titleSize
        text: "New record!"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        Term { id: stars; picture: "adventure/pieces/star" }
        Heading { height: 56; text: "+" }
        Term { id: time; iconName: "timer" }
        Heading { height: 56; text: "=" }
        Term { id: score; picture: "adventure/hud/trophy"; width: 150 }
    }
    BigButton {
        objectName: "btFechaNewRecord"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        text: "OK"
        color: Theme.gold
        onClicked: panel.Node.active = false
    }
}
