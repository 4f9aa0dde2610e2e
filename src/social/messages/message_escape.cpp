#include "social/messages/message_escape.h"

#include <QList>

namespace varnel {
namespace {

/// The letter at position n - 1 has the number n.
constexpr QStringView numberedLetters = u"çÇáàâãóòôõéèêíìîúùûñäëïöü¿¡ýÿ'";
constexpr int cedillaNumbers = 2;

struct Code {
    QString letter;
    QString code;
};

QList<Code> codesInDecodingOrder() {
    QList<Code> codes;
    const auto add = [&](QChar letter, int number, const char* form) {
        codes.append({letter, QString(form).arg(number)});
    };
    for (int number = int(numberedLetters.size()); number > cedillaNumbers; --number) {
        const QChar letter = numberedLetters[number - 1];
        add(letter, number, "-%1-");
        if (letter.toUpper() != letter)
            add(letter.toUpper(), number, "-%1_-");
    }
    for (int number = 1; number <= cedillaNumbers; ++number)
        add(numberedLetters[number - 1], number, "-%1-");
    return codes;
}

const QList<Code>& codes() {
    static const QList<Code> table = codesInDecodingOrder();
    return table;
}

} // namespace

QString encodeLetters(QString text) {
    for (const auto& [letter, code] : codes())
        text.replace(letter, code);
    return text;
}

QString decodeLetters(QString text) {
    for (const auto& [letter, code] : codes())
        text.replace(code, letter);
    return text;
}

QString withoutSeparators(QString text) {
    return text.replace(u'*', u'＊').replace(u'|', u'｜').replace(u'<', u'＜');
}

QString withPlainSigns(QString text) {
    constexpr char16_t fullWidthOffset = u'＊' - u'*';
    for (QChar& sign : text)
        if (sign >= u'！' && sign <= u'～')
            sign = QChar(sign.unicode() - fullWidthOffset);
    return text;
}

} // namespace varnel
