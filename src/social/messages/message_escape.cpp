#include "social/messages/message_escape.h"

#include <QList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace varnel {
namespace {

/// The letter at position n - 1 has the number n.
constexpr QStringView numberedLetters = u"çÇáàâãóòôõéèêíìîúùûñäëïöü¿¡ýÿ'";
constexpr int cedillaNumbers = 2;

struct Code {
    QString letter;
    QString code;
    int number;
    bool isCapital;
};

QList<Code> codesInDecodingOrder() {
    QList<Code> codes;
    const auto add = [&](QChar letter, int number, bool isCapital) {
        codes.append(
            {letter, QString(isCapital ? "-%1_-" : "-%1-").arg(number), number, isCapital});
    };
    for (int number = int(numberedLetters.size()); number > cedillaNumbers; --number) {
        const QChar letter = numberedLetters[number - 1];
        add(letter, number, false);
        if (letter.toUpper() != letter)
            add(letter.toUpper(), number, true);
    }
    for (int number = 1; number <= cedillaNumbers; ++number)
        add(numberedLetters[number - 1], number, false);
    return codes;
}

const QList<Code>& codes() {
    static const QList<Code> table = codesInDecodingOrder();
    return table;
}

/// The position in the decoding order of the code whose text between the dashes is `inner`, such
/// as "6" or "6_".
std::optional<int> rankOf(QStringView inner) {
    constexpr int numbers = 32;
    static const auto ranks = [] {
        std::array<std::array<int, 2>, numbers> byNumber;
        for (auto& forms : byNumber)
            forms.fill(-1);
        for (int rank = 0; rank < codes().size(); ++rank)
            byNumber[codes()[rank].number][codes()[rank].isCapital] = rank;
        return byNumber;
    }();
    const bool isCapital = inner.endsWith(u'_');
    const QStringView digits = isCapital ? inner.chopped(1) : inner;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (digits.isEmpty() || digits.size() > 2 || digits[0] == u'0' ||
        !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    const int number = digits.toInt();
    const int rank = number < numbers ? ranks[number][isCapital] : -1;
    return rank < 0 ? std::nullopt : std::optional(rank);
}

/// Two dashes in a row that hold a code between them.
struct Candidate {
    qsizetype dash; ///< The count of dashes before the opening one.
    qsizetype opening;
    qsizetype closing;
    int rank;
};

QList<Candidate> candidatesIn(const QString& text) {
    QList<Candidate> found;
    qsizetype dash = 0;
    for (qsizetype opening = text.indexOf(u'-'), closing; opening >= 0; opening = closing, ++dash) {
        closing = text.indexOf(u'-', opening + 1);
        if (closing < 0)
            break;
        if (const std::optional<int> rank =
                rankOf(QStringView(text).sliced(opening + 1, closing - opening - 1)))
            found.append({dash, opening, closing, *rank});
    }
    return found;
}

} // namespace

QString encodeLetters(QString text) {
    for (const auto& code : codes())
        text.replace(code.letter, code.code);
    return text;
}

/// The same as replacing every code in turn, in the decoding order, but in one reading of the text
/// whatever its length. Every code a replacement could reach is already in the text, between two
/// dashes that follow each other; a code takes its two dashes, unless a code earlier in the order,
/// or one to its left of the same kind, has taken one of them.
QString decodeLetters(QString text) {
    QList<Candidate> candidates = candidatesIn(text);
    if (candidates.isEmpty())
        return text;
    // By dash, counted from the first candidate's.
    const qsizetype firstDash = candidates.first().dash;
    std::vector<bool> isTaken(std::size_t(candidates.last().dash - firstDash + 2));
    std::ranges::stable_sort(candidates, {}, &Candidate::rank);
    QList<Candidate> replaced;
    for (const Candidate& candidate : candidates) {
        const auto left = std::size_t(candidate.dash - firstDash);
        if (isTaken[left] || isTaken[left + 1])
            continue;
        isTaken[left] = isTaken[left + 1] = true;
        replaced.append(candidate);
    }
    std::ranges::sort(replaced, {}, &Candidate::opening);

    QString decoded;
    decoded.reserve(text.size());
    qsizetype copied = 0;
    for (const Candidate& code : replaced) {
        decoded.append(QStringView(text).sliced(copied, code.opening - copied))
            .append(codes()[code.rank].letter);
        copied = code.closing + 1;
    }
    return decoded.append(QStringView(text).sliced(copied));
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
