import QtQuick

// A button that is only an icon: RoundButton { iconName: "close" }
BigButton {
    property int size: 64

    implicitWidth: size
    implicitHeight: size + depth
    radius: size / 2
    iconSize: size * 0.56
}
