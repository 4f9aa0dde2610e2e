import QtQuick
import Varnel
import Varnel.Theme

Item {
    id: page

    required property Flickable scroller

    width: scroller.width
    height: scroller.height

    ScrollArea {
        visible: Math.abs(page.x - page.scroller.contentX) < page.width - 1
        anchors.fill: parent
        spacing: 0
        content.objectName: "rows"
    }
}
