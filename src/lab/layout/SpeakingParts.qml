import QtQuick
import Varnel
import Varnel.Theme

// An item's first three parts. Its template knows parts by position: key, text and picture follow.
Item {
    id: parts

    property real buttonsX: 16
    property real buttonsY: 12
    readonly property real step: 66
    readonly property string owner: parent.objectName

    objectName: "conteudo"
    width: parent.width

    AudioButton { objectName: parts.owner + "-play"; x: parts.buttonsX; y: parts.buttonsY; iconName: "volume_up"; color: Theme.blue }
    RecordButton { objectName: parts.owner + "-record"; x: parts.buttonsX + parts.step; y: parts.buttonsY }
    AudioButton { objectName: parts.owner + "-listen"; x: parts.buttonsX + 2 * parts.step; y: parts.buttonsY; iconName: "headset"; color: Theme.teal }
}
