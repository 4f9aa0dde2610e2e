import QtQuick
import Varnel
import Varnel.Theme

// A standing on the list, as retornaInfo lays it out.
RankLine {
    id: row

    required property var modelData
    required property int index

    objectName: "aluno" + index
    width: ListView.view.width - 12
    color: modelData.color
    textColor: modelData.textColor ?? Theme.ink
    place.text: modelData.place
    name.text: modelData.name
    school.text: modelData.school
    points.text: modelData.points

    Picture { x: 8; y: 5; width: 42; height: 42; source: ["1", "2", "3"].includes(row.place.text) ? "social/medal_" + row.place.text : "" }
}
