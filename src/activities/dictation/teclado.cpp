/*
 * Runs an on-screen keyboard that edits the end of an answer field. ClicouTecla acts on the
 * pressed key's label, and AdicionaTeclas writes those labels, so a key types what it shows. The
 * target field is static and shared: onStart sets it, and the keyboard that started last decides
 * where typing goes.
 */
#include "activities/dictation/teclado.h"

#include "activities/dictation/answer_rules.h"

namespace varnel {
namespace {

// The position is the key's number: "t0" is 0, "t10" is q and "t35" is m.
constexpr QStringView listaTeclas = u"0123456789qwertyuiopasdfghjklzxcvbnm";
constexpr QStringView shiftLabel = u"↑";
constexpr QStringView spaceLabel = u"]";
constexpr QStringView deleteLabel = u"←";

} // namespace

SCENE_TYPE(TecladoFuncoesDictation)
SCENE_TYPE(TecladoZorvDictation)

void TecladoDictation::ColocaTexto(const QString& este) {
    const QString text = Texto.text();
    // A refused character, such as a comma after a space, leaves the field unchanged.
    if (!este.isEmpty() && dictation::mayFollow(text, este.front().unicode()))
        Texto.setText(text + este);
}

void TecladoDictation::DeletaUltimo() {
    QString text = Texto.text();
    text.chop(1);
    Texto.setText(text);
}

void TecladoFuncoesDictation::onStart() {
    AdicionaTeclas(false);
    TecladoDictation::Texto = input;
}

void TecladoFuncoesDictation::ClicouTecla(QObject* mim) {
    const QString label = Label(Node(mim)).text();
    if (label == shiftLabel)
        AdicionaTeclas(!upper);
    else if (label == deleteLabel)
        TecladoDictation::DeletaUltimo();
    else
        TecladoDictation::ColocaTexto(label == spaceLabel ? " " : label);
}

void TecladoFuncoesDictation::AdicionaTeclas(bool Minusculo) {
    upper = Minusculo;
    node().set("capitals", !Minusculo);
    for (qsizetype i = 0; i < listaTeclas.size(); ++i) {
        // Labelling stops at the first key not found, so the keys must be numbered without gaps.
        const Label key = node().child("t" + QString::number(i));
        if (!key)
            return;
        key.setText(Minusculo ? listaTeclas[i] : listaTeclas[i].toUpper());
    }
}

} // namespace varnel
