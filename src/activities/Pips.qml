import QtQuick
import Varnel.Theme

// How many of something are left: `spent` of the `count` icons are shown as used up.
Row {
    id: pips

    property int count: 3
    property int spent: 0
    property string iconName
    property string spentIconName
    property color color

    Repeater {
        model: pips.count

        Icon {
            required property int index
            readonly property bool isLeft: index < pips.count - pips.spent

            name: isLeft ? pips.iconName : pips.spentIconName
            size: 28
            color: isLeft ? pips.color : Theme.softInk
        }
    }
}
