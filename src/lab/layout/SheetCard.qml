import QtQuick
import Varnel
import Varnel.Theme

// A drop-down sheet's paper, with its two buttons on the right.
Card {
    id: card

    required property var page
    required property QtObject sheet
    readonly property int rowSpacing: 20
    readonly property real answersWidth: width - 240

    height: page.items.length * (60 + rowSpacing) + 28

    Column {
        anchors { right: parent.right; bottom: parent.bottom; margins: 22 }
        spacing: 14

        BigButton { objectName: card.page.name + "-check"; width: 180; text: "Check"; iconName: "done_all"; color: Theme.teal; onClicked: card.sheet.TestarAcerto() }
        BigButton { objectName: card.page.name + "-clear"; width: 180; text: "Clear"; iconName: "replay"; color: Theme.mist; onClicked: card.sheet.Clear() }
    }
}
