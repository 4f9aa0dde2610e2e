import QtQuick
import Varnel
import Varnel.Theme

Card {
    id: card

    required property var page

    width: 420
    height: Math.max(400, words.y + words.height + 16)

    Picture {
        id: picture
        y: 18
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        raw: true

        ImagemLab { uRL_Imagem: card.page.passagePicture; rawimage: picture }
    }

    BodyText { id: words; x: 26; y: 122; width: parent.width - 48; text: card.page.passage; size: 23 }
}
