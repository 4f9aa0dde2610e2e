import QtQuick
import Varnel
import Varnel.Theme

// A screen that lies over the book menu: scenery, a title, the way back, and `body` for the rest.
Scene {
    property alias titleBar: titleBar
    property alias body: body

    Backdrop {}
    TitleBar { id: titleBar }

    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; topMargin: titleBar.height }
    }
}
