import QtQuick
import Varnel
import Varnel.Theme

// The three avatars of one gender. It pops up each time it is shown.
Row {
    id: set

    required property AcoesMenu actions
    required property string figure
    required property var names

    Node.active: false
    spacing: 20

    OpenCloseAnimation { id: popUp }
    AtivarAoCarregar { animation: popUp }

    Repeater {
        model: [Theme.gold, Theme.sky, "#C9A9FF"]

        Choice {
            required property color modelData
            required property int index

            objectName: "avatar" + (index + 1)
            width: 238
            height: 340
            captions: set.names[index]
            chosen: set.actions.classeAvatarSelecionada === index + 1
            onClicked: set.actions.defineAvatar(index + 1)

            Box { x: 19; y: 50; width: 200; height: 200; radius: 100; color: Qt.alpha(modelData, 0.55) }
            Picture { x: 27; y: 14; width: 184; height: 282; source: "avatars/" + set.figure + (index + 1) }
        }
    }
}
