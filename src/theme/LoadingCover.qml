import QtQuick
import Varnel

// Covers the screen while the app waits for the school. It is inactive until code shows it.
Scrim {
    Node.active: false

    Card { anchors.centerIn: parent; width: 160; height: 160 }
    Spinner { anchors.centerIn: parent }
}
