import QtQuick
import Varnel
import Varnel.Theme

Conversation {
    id: item

    GTTTCT_VARIAS_CHAVES {
        nomeTodosSonsPlay: item.page.turns
        texto: item.hint
        textoChavesResposta: item.page.answers
        conteudoResposta: item.script
    }
}
