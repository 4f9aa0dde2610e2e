import QtQuick
import Varnel.Theme

RoundButton {
    objectName: "listen"
    size: 124
    iconName: "volume_up"
    color: Theme.gold
}
