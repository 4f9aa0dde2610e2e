import QtQuick
import Varnel
import Varnel.Theme

// Closes the card on whose corner it sits.
RoundButton {
    x: parent.width - 44
    y: -20
    iconName: "close"
    color: Theme.wrong
}
