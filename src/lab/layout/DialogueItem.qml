import QtQuick
import Varnel
import Varnel.Theme

Conversation {
    id: item

    height: Math.max(400, script.height + key.room)

    KeyPanel { id: key; x: item.script.x; y: item.script.height + 12; width: item.script.width }
    GTTTCT_1 { nomeTodosSonsPlay: item.page.turns; texto: item.hint; textoChaveResposta: item.page.keyLines }
}
