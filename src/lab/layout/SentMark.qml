import QtQuick
import Varnel.Theme

// Says that a take reached the school.
Box {
    width: 28
    height: 28
    radius: 14
    color: Theme.deepRight
    border { width: 2; color: "white" }

    Icon { anchors.centerIn: parent; size: 20; name: "done"; color: "white" }
}
