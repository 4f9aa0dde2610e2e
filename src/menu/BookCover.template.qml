import QtQuick
import Varnel
import Varnel.Theme

// A book that hangs from a peg of the shelf's rail and swings around it.
Pressable {
    id: cover

    property string series
    property string level

    Node.pivot: Qt.point(0.5, 1 - 12 / height)
    width: 200
    height: 320

    Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "menu/hanger" }

    Picture {
        objectName: "capaLicao"
        raw: true
        flattened: true
        y: 50
        width: 200
        height: 270

        Heading { x: 22; y: 2; width: 166; height: 46; text: cover.series; size: 30; color: "white" }

        Heading {
            x: 22
            y: 203
            width: 166
            height: 54
            text: cover.level.replace("-", "-\n")
            size: cover.level.length === 1 ? 42 : 22
            lineHeight: cover.level.includes("-") ? 0.86 : 1
            elide: Text.ElideNone
        }
    }

    AniLivros { enabled: false; rotacao: ({ tempo: 3.2, tipo: "EaseInOutSine" }) }
}
