#pragma once

#include <QStringList>

/// What a Dictation's answer may hold, and when it is right.
namespace varnel::dictation {

/// The punctuation an answer may hold. The space counts as one of them.
inline constexpr QStringView caracteresAceitosInput = u".,!?- ':";
/// The marks that need not be typed at the end of a word.
inline constexpr QStringView caracteresNaoNecessarios = u".,!";

inline constexpr QStringView wrongWordOpens = u"<color=red>";
inline constexpr QStringView wrongWordCloses = u"</color>";

struct Typing {
    QString text;
    qsizetype caret = 0;

    bool operator==(const Typing&) const = default;
};

/// Whether `character` may be added to `text`. Punctuation may neither begin it nor follow a space.
bool mayFollow(QStringView text, char32_t character);

/// The answer without what it may not hold, however that got there, with the caret kept in place.
Typing filtered(Typing typing);

struct Word {
    QString text;
    QString mark; ///< The one optional mark that was taken off its end, if any.
};
using Words = QList<Word>;

Words wordsOf(const QString& sentence);

struct Comparison {
    bool isRight = false;
    int wrongWords = 0;
    /// The typed words, the wrong ones between colour tags.
    QString marked;
};

/// A word is right when any spelling has it in the same place. The answer is right when all its
/// words are, and there are as many as in any spelling.
Comparison compare(const Words& typed, const QList<Words>& spellings);

} // namespace varnel::dictation
