/*
 * Holds a field's text against a mask. mascaraInput lays the mask out empty at start, then runs
 * the field's whole text through masked again in each update that saw typing, so masked has to
 * cope with its own output: "_" at a placeholder stays "_".
 */
#include "shared/masks/mascara_input.h"

#include "platform/ui/input.h"

namespace varnel {

SCENE_TYPE(mascaraInput)
SCENE_TYPE(InputComMascara)
SCENE_TYPE(InputFieldWithoutKeyboard)

QString masked(const QString& text, const QString& mask, bool digitsOnly) {
    // A sign that occurs in the mask cannot fill a placeholder: with "###-####", the text "12-"
    // gives "12_-____".
    const auto fits = [&](QChar typed) {
        const bool isDigit = u'0' <= typed && typed <= u'9';
        return !mask.contains(typed) && (isDigit || !digitsOnly);
    };
    QString result;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (!QStringView(u"#A0").contains(mask[i]))
            result += mask[i].toUpper();
        else
            result += i < text.size() && fits(text[i]) ? text[i].toUpper() : u'_';
    }
    return result;
}

void mascaraInput::onStart() {
    texto = node();
    aplicaMascara({});
}

void mascaraInput::onUpdate() {
    if (!keyboard::typedText().isEmpty())
        aplicaMascara(texto.text());
}

void mascaraInput::aplicaMascara(const QString& txt) {
    const int caret = texto.caret(); // A new text would send it past the last placeholder.
    texto.setText(masked(txt, mascara, soNumero));
    texto.setCaret(caret);
}

bool mascaraInput::eNumero(const QString& ele) const {
    bool isNumber = false;
    ele.toInt(&isNumber);
    return isNumber;
}

void InputComMascara::onStart() {
    // Without a valid cursorPosition, input and mascara stay unset.
    if (!node().get("cursorPosition").isValid())
        return logDebug("Componente sem InputField");
    input = node();
    mascara = input.text();
}

void InputComMascara::Digitou() {
    textoAgora = input.text();
    // Past the mask's end a null character is logged, so a longer text does not index beyond it.
    for (qsizetype i = 0; i < textoAgora.size(); ++i)
        logDebug(textoAgora[i] + QString("---") + (i < mascara.size() ? mascara[i] : QChar()));
}

void InputFieldWithoutKeyboard::onStart() {
    keyboard::neverShowFor(node());
    logDebug("sem teclado");
}

} // namespace varnel
