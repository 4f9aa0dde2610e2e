import QtQuick
import Varnel
import Varnel.Theme

Item {
    id: group

    required property var page
    property string currentAudio

    height: Math.max(oddItems.height, evenItems.height)

    component ItemColumn: Column {
        property point gridSpacing
        property bool isList
        property string currentAudio

        width: (parent.width - 16) / 2
        spacing: isList ? 16 : gridSpacing.y
    }

    ItemColumn { id: oddItems; currentAudio: group.currentAudio }
    ItemColumn { id: evenItems; anchors.right: parent.right; currentAudio: group.currentAudio }

    Card {
        id: cover
        anchors.fill: parent
        radius: 26

        Blocker {}
        Spinner { anchors.centerIn: parent }
    }

    PGOCT_1_GROUP {
        conteudoColuna1: evenItems
        conteudoColuna2: oddItems
        pGOCT: "PGOCT"
        quantidade: group.page.items.length
        distanciaY: 16
        textos: group.page.texts
        textosChaveResposta: group.page.answers
        numLesson: group.page.lesson
        numActivity: group.page.activity
        letraAtividade: group.page.letter
        loading: cover
    }
}
