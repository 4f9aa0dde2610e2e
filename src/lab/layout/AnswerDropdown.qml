import QtQuick
import Varnel
import Varnel.Theme

// A drop-down of a sheet. The sheet marks it by its outline: green for right, red for wrong.
Dropdown {
    id: dropdown

    property color outline: "transparent"
    property alias sideLabel: sideLabel
    readonly property bool isRight: outline.g > outline.r

    width: 260
    accent: Theme.teal
    onChosen: saver.EscolheTexto()

    Box {
        visible: dropdown.outline.a > 0
        anchors.fill: parent
        radius: Theme.radius - 4
        color: "transparent"
        border { width: 4; color: dropdown.outline }

        Box {
            objectName: dropdown.isRight ? "markRight" : "markWrong"
            x: parent.width - 22
            y: -8
            width: 32
            height: 32
            radius: 16
            color: dropdown.isRight ? Theme.right : Theme.wrong

            Icon { anchors.centerIn: parent; size: 24; name: dropdown.isRight ? "check" : "close"; color: "white" }
        }
    }

    Heading { id: sideLabel; height: parent.height; size: 26; color: Theme.teal }
    DropDownLab { id: saver; palavraText: dropdown; textoText: sideLabel; dropdown: dropdown }
}
