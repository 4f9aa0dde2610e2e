import QtQuick
import Varnel
import Varnel.Theme

// An answer key, hidden until its button is tapped.
Box {
    property alias text: label.text
    // What it adds to the height of its card.
    readonly property real room: visible ? height + 12 : 0

    objectName: "chaResp"
    Node.active: false
    height: label.height + 14
    radius: 16
    color: "#FFF1C2"
    border { width: 2; color: Theme.gold }

    Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "vpn_key"; size: 26 }
    BodyText { id: label; x: 52; y: 7; width: parent.width - 64 }
    AniChaveResposta { tipo: "EaseOutBack" }
}
