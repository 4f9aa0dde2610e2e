import QtQuick
import QtQuick.Templates as T
import Varnel
import Varnel.Theme

// Several lines of typed text, under the header that the message will carry.
Box {
    property alias text: editor.text

    radius: Theme.radius - 2
    border { width: 3; color: editor.activeFocus ? Theme.blue : Theme.outline }

    Heading {
        objectName: "header"
        x: 18
        y: 12
        width: parent.width - 36
        size: Theme.smallSize
        color: Theme.softInk
        horizontalAlignment: Text.AlignLeft
    }

    Flickable {
        anchors { fill: parent; margins: 8; topMargin: 44 } // A gap under the header
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: editor
            leftPadding: 10
            rightPadding: 10
            font { family: Theme.readingFont; pixelSize: Theme.bodySize }
            color: Theme.ink
            selectionColor: Theme.sky
            selectedTextColor: Theme.ink
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

            BodyText {
                visible: editor.length === 0 && editor.preeditText === ""
                x: editor.leftPadding
                color: Theme.softInk

                Dialogo { textos: ["Escreva aqui…", "Write here…", "Escribe aquí…"] }
            }
        }
    }
}
