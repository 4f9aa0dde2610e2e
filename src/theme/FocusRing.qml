import QtQuick

// Shows which control the keyboard has reached.
Box {
    anchors { fill: parent; margins: -5 }
    radius: Theme.radius + 5
    color: "transparent"
    border { width: 3; color: Theme.ink }
}
