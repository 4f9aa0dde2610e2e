/*
 * Filters what a pupil types and compares it with the accepted spellings. Typing passes through
 * filtered(), which rebuilds the text one character at a time; for checking, wordsOf() splits
 * sentences into words and compare() matches them by place.
 */
#include "activities/dictation/answer_rules.h"

#include <algorithm>

namespace varnel::dictation {
namespace {

bool isPunctuation(char32_t character) {
    return character < 0x80 && caracteresAceitosInput.contains(QChar(character));
}

bool isLetterOrNumber(char32_t character) {
    // Numbers of any script pass, but only unaccented Latin letters do.
    return QChar::isNumber(character) || (character < 0x80 && QChar::isLetter(character));
}

/// A space just typed in front of a mark or of another space gives way to what was there first.
bool isStraySpaceAtCaret(const Typing& typing) {
    const auto& [text, caret] = typing;
    // With the caret after the space in "Hi ,", the space goes. Otherwise the comma would follow a
    // space and be dropped instead.
    return caret > 0 && caret < text.size() && text[caret - 1] == ' ' &&
           isPunctuation(text[caret].unicode());
}

void appendAllowed(QString& answer, QStringView more) {
    for (const char32_t character : more.toUcs4())
        if (mayFollow(answer, character))
            answer += QChar::fromUcs4(character);
}

} // namespace

bool mayFollow(QStringView text, char32_t character) {
    if (isPunctuation(character))
        return !text.isEmpty() && !text.endsWith(' ');
    return isLetterOrNumber(character);
}

Typing filtered(Typing typing) {
    if (isStraySpaceAtCaret(typing))
        typing.text.remove(--typing.caret, 1);

    Typing kept;
    // The part before the caret is filtered first, so its new length is the new caret. The rest is
    // added to the same text, so its first mark is judged by what now precedes it.
    appendAllowed(kept.text, QStringView(typing.text).left(typing.caret));
    kept.caret = kept.text.size();
    appendAllowed(kept.text, QStringView(typing.text).mid(typing.caret));
    return kept;
}

Words wordsOf(const QString& sentence) {
    Words words;
    for (const QString& word : sentence.split(' ', Qt::SkipEmptyParts)) {
        // Only one mark comes off: "No!" becomes "No" and "!", while "Well.." keeps a dot in its
        // text.
        if (caracteresNaoNecessarios.contains(word.back()))
            words.append({word.chopped(1), word.last(1)});
        else
            words.append({word, {}});
    }
    return words;
}

Comparison compare(const Words& typed, const QList<Words>& spellings) {
    Comparison result;
    QStringList marked;
    for (qsizetype place = 0; place < typed.size(); ++place) {
        const auto hasTheWord = [&](const Words& spelling) {
            return place < spelling.size() && spelling[place].text == typed[place].text;
        };
        // The mark is shown again but not compared, so a missing or different one is no mistake.
        QString shown = typed[place].text + typed[place].mark;
        if (std::ranges::none_of(spellings, hasTheWord)) {
            shown.prepend(wrongWordOpens).append(wrongWordCloses);
            ++result.wrongWords;
        }
        marked.append(shown);
    }
    const auto isAsLong = [&](const Words& spelling) { return spelling.size() == typed.size(); };
    result.isRight = result.wrongWords == 0 && std::ranges::any_of(spellings, isAsLong);
    result.marked = marked.join(' ');
    return result;
}

} // namespace varnel::dictation
