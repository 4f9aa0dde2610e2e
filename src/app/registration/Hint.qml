import QtQuick
import Varnel
import Varnel.Theme

// A quiet remark beside a step's main button.
BodyText {
    required property Step step
    property alias texts: texts.textos

    x: step.side + 6
    anchors.verticalCenter: step.nextButton.verticalCenter
    width: 630
    size: 22
    color: Theme.softInk

    Dialogo { id: texts }
}
