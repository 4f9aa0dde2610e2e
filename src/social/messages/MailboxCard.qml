import QtQuick
import Varnel
import Varnel.Theme
import ".."

// The Inbox, Sent and Write tabs over the list of messages.
Card {
    id: card

    required property Mensagem messages
    property alias inboxTab: inboxTab
    property alias sentTab: sentTab
    property alias writeTab: writeTab
    property alias badge: badge
    property alias readSwitch: readSwitch
    property alias teacherSwitch: teacherSwitch
    property alias listArea: listArea
    property alias list: list
    readonly property bool showsRows: list.count > 0

    // The open tab is the one that cannot be pressed.
    component Tab: Pressable {
        id: tab

        property string iconName
        property int tabCount

        width: (parent.width - (tabCount - 1) * parent.spacing) / tabCount
        height: 84
        opacity: 1

        background: Box {
            radius: Theme.radius
            color: tab.enabled ? Theme.mist : Theme.blue
            border { width: tab.enabled ? 2 : 0; color: Theme.outline }
        }

        Icon { y: 10; anchors.horizontalCenter: parent.horizontalCenter; name: tab.iconName; size: 36; color: tab.enabled ? Theme.blue : "white" }
        Heading { y: 48; width: parent.width; text: tab.text; size: 22; color: tab.enabled ? Theme.ink : "white" }
    }

    Row {
        id: tabs

        readonly property int count: writeTab.visible ? 3 : 2

        x: 20
        y: 20
        width: parent.width - 40
        spacing: 8

        Tab { id: inboxTab; tabCount: tabs.count; iconName: "inbox"; onClicked: card.messages.BtnCaixaMensagem(Mensagem.Inbox) }
        Tab { id: sentTab; tabCount: tabs.count; iconName: "send"; onClicked: card.messages.BtnCaixaMensagem(Mensagem.Sent) }
        Tab { id: writeTab; tabCount: tabs.count; iconName: "edit"; onClicked: card.messages.BtnEscreverMensagem(Mensagem.Writing) }
    }

    Box {
        id: badge
        Node.active: false
        x: tabs.x + inboxTab.width - width + 4
        y: 10
        width: Math.max(height, unread.implicitWidth + 18)
        height: 38
        radius: height / 2
        opacity: unread.text === "0" ? 0 : 1
        color: Theme.wrong
        border { width: 3; color: Theme.paper }

        Heading { id: unread; anchors.centerIn: parent; size: Theme.smallSize; color: "white" }
    }

    Item {
        id: listArea
        anchors { fill: parent; margins: 20; topMargin: 116 }

        ScrollList {
            id: list
            anchors { fill: parent; bottomMargin: switches.height }
            spacing: 10
            delegate: MessageButton { onClicked: card.messages.AbreMensagem(message) }
        }

        // The inbox hides what has been read, which must not look as if it had failed to load.
        Illustration {
            anchors.centerIn: list
            visible: list.model ? list.model.allHidden : false
            source: "social/letter_read"
            pictureHeight: 110

            Dialogo { textos: ["Você já leu todas as mensagens.", "You have read all your messages.", "Ya leíste todos tus mensajes."] }
        }

        Column {
            id: switches
            anchors.bottom: parent.bottom

            Toggle {
                id: teacherSwitch
                Dialogo { textos: ["Mensagens de professores", "Teachers' messages", "Mensajes de maestros"] }
            }

            Toggle {
                id: readSwitch
                onToggled: card.messages.MostraMsgLidas()

                Dialogo { textos: ["Mostrar mensagens lidas", "Show read messages", "Mostrar mensajes leídos"] }
            }
        }
    }
}
