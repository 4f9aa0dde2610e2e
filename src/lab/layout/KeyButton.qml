import QtQuick
import Varnel
import Varnel.Theme

// The fourth button of a SpeakingParts.
RoundButton {
    objectName: parent.owner + "-key"
    x: parent.buttonsX + 3 * parent.step
    y: parent.buttonsY
    size: 56
    iconName: "vpn_key"
    color: Theme.gold
}
