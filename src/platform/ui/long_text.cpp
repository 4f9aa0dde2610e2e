#include "platform/ui/long_text.h"

namespace varnel::longText {
namespace {

constexpr QChar ellipsis(0x2026);

bool isInsideCharacter(QChar unit) {
    return unit.isLowSurrogate() || unit.isMark();
}

/// Moves a cut back so that it does not split a surrogate pair or part a letter from its accents,
/// by half the stretch at most: a longer run of accents holds no letter worth keeping whole, and
/// cutting it back to its start would leave pieces of one sign each.
qsizetype betweenCharacters(QStringView text, qsizetype cut) {
    if (cut >= text.size() || !isInsideCharacter(text[cut]))
        return cut;
    for (qsizetype at = cut - 1; at >= std::max<qsizetype>(1, cut / 2); --at)
        if (!isInsideCharacter(text[at]))
            return at;
    return text[cut].isLowSurrogate() && cut > 1 ? cut - 1 : cut;
}

/// Where to cut a line that is longer than `longest`: after its last blank within reach, unless
/// that would leave a piece of less than half the length.
qsizetype cutOf(QStringView line, qsizetype longest) {
    const qsizetype blank = line.first(longest).lastIndexOf(u' ');
    return blank >= longest / 2 ? blank + 1 : betweenCharacters(line, longest);
}

} // namespace

QString withFewAccents(QString text) {
    qsizetype kept = 0, run = 0;
    for (const QChar unit : std::as_const(text)) {
        run = unit.isMark() ? run + 1 : 0;
        if (run <= longestAccentRun)
            text[kept++] = unit;
    }
    text.truncate(kept);
    return text;
}

QString oneLine(QStringView text, qsizetype longest) {
    const bool isCut = text.size() > longest;
    QString line =
        text.first(isCut ? betweenCharacters(text, longest - 1) : text.size()).toString();
    for (const QChar lineBreak : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator)})
        line.replace(lineBreak, u' ');
    return isCut ? line + ellipsis : line;
}

QString Pieces::next() {
    if (isDone_)
        return {};
    const QStringView text = text_;
    // One character more than a piece holds tells a line that is too long from one that fits.
    const qsizetype reach = std::min(text.size(), at_ + longest_ + 1);
    qsizetype end = lineEnd(at_, reach);
    if (end - at_ > longest_) {
        const qsizetype start =
            std::exchange(at_, at_ + cutOf(text.sliced(at_, end - at_), longest_));
        return text.sliced(start, at_ - start).toString();
    }
    while (end < text.size()) {
        const qsizetype nextEnd = lineEnd(end + 1, reach);
        if (nextEnd - at_ > longest_)
            break;
        end = nextEnd;
    }
    isDone_ = end == text.size();
    const qsizetype start = std::exchange(at_, end + 1); // Past the line break between pieces.
    return text.sliced(start, end - start).toString();
}

qsizetype Pieces::lineEnd(qsizetype from, qsizetype limit) const {
    const qsizetype found = QStringView(text_).sliced(from, limit - from).indexOf(u'\n');
    return found < 0 ? limit : from + found;
}

QStringList pieces(const QString& text, qsizetype longest) {
    QStringList all;
    for (Pieces cutter(text, longest); !cutter.isDone();)
        all.append(cutter.next());
    return all;
}

} // namespace varnel::longText
