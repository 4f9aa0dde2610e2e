import QtQuick
import Varnel
import Varnel.Theme

// One panel of the wizard: the way back, the title and the progress above, the way on below.
Card {
    id: step

    required property int number
    property alias title: title
    property var titles: [] // None where code sets the title.
    property alias nextButton: nextButton
    property alias nextTexts: nextTexts.textos
    readonly property int side: 48

    signal back()
    signal next()

    Node.active: false
    Node.position: Qt.point(0, 0)
    width: 1080
    height: 660
    onVisibleChanged: if (visible) forceActiveFocus()

    RoundButton {
        objectName: "stepBack" + step.number
        x: Theme.margin
        y: Theme.margin
        iconName: "arrow_back"
        color: Theme.mist
        onClicked: step.back()
    }

    Heading {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 640
        height: 66
        size: 38

        Dialogo { textos: step.titles; enabled: step.titles.length > 0 }
    }

    Row {
        anchors { right: parent.right; rightMargin: 32; verticalCenter: title.verticalCenter }
        spacing: 6

        Repeater {
            model: 4

            Box {
                required property int index

                width: 36
                height: 36
                radius: 18
                color: index + 1 < step.number ? Theme.right : index + 1 === step.number ? Theme.blue : Theme.mist

                Icon { visible: index + 1 < step.number; anchors.centerIn: parent; name: "check"; size: 24; color: "white" }

                Heading {
                    visible: index + 1 >= step.number
                    anchors.centerIn: parent
                    text: index + 1
                    size: Theme.smallSize
                    color: index + 1 === step.number ? "white" : Theme.softInk
                }
            }
        }
    }

    BigButton {
        id: nextButton
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: step.side; bottomMargin: 32 }
        width: 320
        height: 76
        color: Theme.right
        textSize: 28
        onClicked: step.next()

        Dialogo { id: nextTexts; textos: ["Continuar", "Continue", "Continuar"] }
    }
}
