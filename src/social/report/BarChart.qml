import QtQuick
import QtQml.Models
import Varnel
import Varnel.Theme

// A title over upright bars from 0 to 100 %, with a legend under each. The children of
// `bars` and `legends` are those and nothing else, which a Repeater among them would spoil.
Item {
    id: chart

    property alias title: title
    property alias bars: bars
    property alias legends: legends
    // A colour and a legend for each bar.
    required property var colors
    property list<string> names

    anchors.fill: parent

    Heading { id: title; width: parent.width; height: 48 }

    Item {
        id: plot
        anchors { fill: parent; leftMargin: 64; topMargin: 92; bottomMargin: 68 }

        Repeater {
            model: [0, 25, 50, 75, 100]

            Rectangle {
                required property int modelData

                y: plot.height * (1 - modelData / 100)
                width: plot.width
                height: modelData === 0 ? 3 : 2
                color: modelData === 0 ? Theme.softInk : Theme.mist

                Heading { anchors { right: parent.left; rightMargin: 12; verticalCenter: parent.verticalCenter } text: parent.modelData; size: Theme.smallSize; color: Theme.softInk }
            }
        }

        Row {
            id: bars

            // The bars that the book has a lesson for, which share the width.
            property int shown: chart.colors.length

            Instantiator {
                model: chart.colors.length

                Item {
                    id: bar

                    required property int index
                    property real fillAmount

                    parent: bars
                    width: plot.width / bars.shown
                    height: plot.height

                    Heading { anchors { bottom: fill.top; bottomMargin: 4 } width: parent.width; size: 22 }

                    Box {
                        id: fill
                        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        width: Math.min(150, bar.width * 0.68)
                        height: bar.height * bar.fillAmount
                        radius: 12
                        color: chart.colors[bar.index]

                        // Squares the foot. A Box, so that it rounds its width as the bar does.
                        Box { anchors { fill: parent; topMargin: parent.height / 2 } color: parent.color }
                    }
                }
            }
        }

        Row {
            id: legends
            y: plot.height + 8

            Instantiator {
                model: chart.colors.length

                Heading {
                    required property int index

                    parent: legends
                    width: plot.width / bars.shown
                    leftPadding: width < 100 ? 9 : 0 // Narrow legends all break alike.
                    rightPadding: leftPadding
                    text: chart.names[index] ?? ""
                    size: Theme.smallSize
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
