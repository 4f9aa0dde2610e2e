import QtQuick
import Varnel
import Varnel.Theme

// The visible small components side by side, for whoever builds scenes. No screen leads here:
// open it with the driver's ["load", "Samples"].
Scene {
    component Sample: Card {
        property alias caption: caption.text

        width: 392
        height: 320

        Heading { id: caption; y: 14; width: parent.width; size: Theme.bodySize }
    }

    Backdrop {}
    Item { objectName: "Efeitos_Audio"; AudioSource {} SomQuandoClica {} }

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: Theme.margin

        Sample {
            caption: "Masks"

            Column {
                x: 24
                y: 64
                spacing: 14

                Field { objectName: "maskedField"; width: 344; icon: "vpn_key"; font.pixelSize: Theme.smallSize; MascaraInput {} }

                Field {
                    objectName: "dateField"
                    width: 344
                    icon: "cake"
                    placeholderText: "Eight digits"
                    onTextChanged: dateMask.OnValueChanged(text)

                    MaskedInput { id: dateMask }
                }

                Field {
                    objectName: "keyboardlessField"
                    width: 344
                    icon: "keyboard_hide"
                    placeholderText: "No screen keyboard"

                    InputFieldWithoutKeyboard {}
                }
            }
        }

        Sample {
            caption: "Inverted mask"

            Picture {
                objectName: "starMask"
                anchors { centerIn: parent; verticalCenterOffset: 20 }
                source: "samples/star"
                fillAmount: 0

                InverterMascara {
                    objectName: "maskedSky"
                    anchors.centerIn: parent
                    width: 344
                    height: 230
                    source: "theme/sky"
                    color: Theme.sky
                }
            }
        }

        Sample {
            caption: "Lines"

            Item {
                objectName: "arrow"
                x: 24
                y: 64
                width: 344
                height: 230

                UILineRenderer_52_5 {
                    texture: "samples/arrow"
                    color: Theme.purple
                    lineThickness: 36
                    points: [Qt.point(0, 90), Qt.point(110, 200), Qt.point(220, 110), Qt.point(344, 200)]
                }

                UILineRenderer_Personal {
                    color: Theme.teal
                    lineThickness: 6
                    points: [Qt.point(0, 10), Qt.point(110, 60), Qt.point(220, 10), Qt.point(344, 60)]
                }
            }
        }

        Sample {
            caption: "Drag and drop"

            Picture {
                objectName: "returningStar"
                Node.position: Qt.point(-90, -20)
                source: "samples/star"
                color: Theme.gold

                DragAndDrop {}
                Heading { anchors.centerIn: parent; text: "Returns"; size: Theme.smallSize }
            }

            Picture {
                objectName: "slidingStar"
                Node.position: Qt.point(90, -20)
                source: "samples/star"
                color: Theme.sky

                DragAndDrop { somenteY: true; volta: false }
                Heading { anchors.centerIn: parent; text: "Slides"; size: Theme.smallSize }
            }
        }

        Sample {
            caption: "Alpha hit test"

            Pressable {
                id: frameButton
                objectName: "frameButton"
                x: 24
                y: 64
                width: 344
                height: 230
                onClicked: hit.text = "Frame"

                SlicedPicture {
                    anchors.fill: parent
                    source: "samples/frame"
                    color: Theme.blue
                    borderLeft: 32
                    borderTop: 32
                    borderRight: 32
                    borderBottom: 32
                }
            }

            Pressable {
                readonly property alias source: star.source

                objectName: "starButton"
                anchors.centerIn: frameButton
                width: star.width
                height: star.height
                onClicked: hit.text = "Star"

                ClicaVazioUI {}
                Picture { id: star; source: "samples/star"; color: Theme.gold }
                Heading { id: hit; objectName: "lastHit"; anchors.centerIn: parent; text: "Tap"; size: Theme.smallSize }
            }
        }

        Sample {
            caption: "Appearing"

            BigButton {
                id: startButton
                objectName: "startButton"
                anchors.centerIn: parent
                text: "Start"
                onClicked: { visible = false; popUp.visible = true }
            }

            Picture {
                Node.position: Qt.point(-90, -20)
                source: "samples/star"
                color: Theme.gold

                BloqueiaSeStartExisir { btStart: startButton }
            }

            Picture {
                id: popUp
                Node.active: false
                Node.position: Qt.point(90, -20)
                source: "samples/star"
                color: Theme.purple

                OpenCloseAnimation { id: grow; seconds: 0.5 }
                AtivarAoCarregar { animation: grow }
                AutoDestroy { tempo: 3 }
            }
        }
    }
}
