import QtQuick
import Varnel
import Varnel.Theme

// The caption above a field of the wizard, and the alert line under it. Put the field inside.
Item {
    id: entry

    default property alias content: slot.data
    property alias captions: captions.textos
    property alias alert: alert

    width: 476
    height: 138

    data: [
        Heading { x: 6; height: 30; size: 22; Dialogo { id: captions } },
        Item { id: slot; y: 34; width: entry.width; height: 66 },
        Alert { id: alert; x: 6; y: 102; width: entry.width + 16; height: 30; size: Theme.smallSize; horizontalAlignment: Text.AlignLeft }
    ]
}
