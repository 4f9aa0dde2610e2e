import QtQuick
import Varnel
import Varnel.Theme

// Chooses one interface language. The chosen flag is larger and has a tick.
Pressable {
    id: flag

    required property string country
    required property int index
    required property LoginMudaIdioma language
    readonly property bool chosen: language.idioma === index

    width: 72
    height: 72
    onClicked: language.clicaBandeiras(index)

    Box {
        anchors.centerIn: parent
        width: flag.chosen ? 72 : 60
        height: width
        radius: width / 2
        color: flag.chosen ? Theme.gold : Theme.paper

        Picture { anchors { fill: parent; margins: 4 } source: "login/flag_" + flag.country }
    }

    Box {
        visible: flag.chosen
        anchors { right: parent.right; bottom: parent.bottom }
        width: 26
        height: 26
        radius: 13
        color: Theme.right

        Icon { anchors.centerIn: parent; name: "check"; size: 20; color: "white" }
    }
}
