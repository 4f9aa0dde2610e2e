pragma Singleton
import QtQuick

// The colours, type and measures of every screen.
QtObject {
    readonly property color ink: "#1F2A44"
    readonly property color softInk: "#566180"
    readonly property color sky: "#5EC2F2"
    readonly property color paper: "#FFFDF7"
    readonly property color mist: "#E9F2FB"
    readonly property color outline: "#BCCBE0"
    readonly property color rim: "#DDE4EE"
    readonly property color blue: "#1E6FD9"
    readonly property color purple: "#7B3FE4"
    readonly property color teal: "#0B7F74"
    readonly property color right: "#1E8E3E"
    readonly property color deepRight: "#1A8238" // Under white text, which `right` is too light for.
    readonly property color wrong: "#D93025"
    readonly property color gold: "#FFC531"
    readonly property color disabled: "#D5DBE6"
    readonly property color scrim: "#B01F2A44"

    readonly property string headingFont: "Quicksand"
    readonly property string readingFont: "Andika"
    readonly property int smallSize: 20
    readonly property int bodySize: 24
    readonly property int buttonSize: 26
    readonly property int headingSize: 32
    readonly property int titleSize: 44

    // Window pixels per canvas pixel.
    readonly property real zoom: canvasItem.scale

    // Characters. Every field of one line takes a name, an address, a password or a code; the
    // longest address that mail carries is 254. A paste of more would only hold the frame.
    readonly property int longestEntry: 256
    readonly property int margin: 24
    readonly property int radius: 20
    readonly property int touchSize: 56
}
