/*
 * Fills the drop-down at the start and sends its caption to the store whenever EscolheTexto() is
 * called.
 */
#include "lab/answers/drop_down_lab.h"

#include "platform/net/http.h"
#include "platform/platform.h"

#include <QUrl>

namespace varnel {

SCENE_TYPE(DropDownLab)
SCENE_TYPE(DropDownLab2)

void DropDownLab::onStart() {
    if (insereOpcoes)
        dropdown.setOptions(dropdown.options() + Opcoes);
    if (TemTexto)
        textoText.setText(texto);
}

void DropDownLab::EscolheTexto() {
    textoGravar = http::escape(palavraText.text());
    start(GravaTextoOrvo());
}

Routine DropDownLab::GravaTextoOrvo() {
    // Undoes the escaping of EscolheTexto(), because writeEntry() escapes the caption itself and
    // would otherwise escape it twice.
    const QString caption = QUrl::fromPercentEncoding(textoGravar.toUtf8());
    return lab::writeEntry(valor, {atividade, caption}, deadlocks());
}

} // namespace varnel
