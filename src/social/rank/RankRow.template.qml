import QtQuick
import Varnel
import Varnel.Theme

RankLine {
    id: row

    width: parent.width - 12

    Picture { x: 8; y: 5; width: 42; height: 42; source: ["1", "2", "3"].includes(row.place.text) ? "social/medal_" + row.place.text : "" }
}
