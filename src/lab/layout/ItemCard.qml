import QtQuick
import Varnel
import Varnel.Theme

// An item in an ItemGrid.
Card {
    id: card

    required property var modelData

    objectName: modelData.name
    width: parent.cellWidth
    radius: 26

    AudioGlow { visible: [card.modelData.name, card.modelData.recording].includes(card.parent.currentAudio) }
}
