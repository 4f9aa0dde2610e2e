import QtQuick
import Varnel
import Varnel.Theme

Item {
    id: page

    required property Flickable scroller
    required property var rows

    width: scroller.width
    height: scroller.height

    ScrollList {
        id: list

        objectName: "rows"
        visible: Math.abs(page.x - page.scroller.contentX) < page.width - 1
        anchors.fill: parent
        model: page.rows
        delegate: ReportLine {
            required property var modelData
            required property int index

            objectName: "line" + index
            width: list.width - 12
            color: modelData.shaded ? Theme.mist : "transparent"
            cells: modelData.cells
        }
    }
}
