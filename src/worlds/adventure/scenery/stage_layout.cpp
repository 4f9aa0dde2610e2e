/*
 * Parses a stage's text into parts and pieces, and answers questions about the result. parse hands
 * each "part" line to readPart and each other statement to readPiece, which adds to the part
 * opened last, so the order of lines matters. The first fault ends the parse. isInGround and
 * marker look across the parts, so they need the finished layout.
 */
#include "worlds/adventure/scenery/stage_layout.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace varnel {

namespace {

/// Kinds and words end up in the paths of templates and pictures, so they are letters only.
bool isWord(const QString& text) {
    static const QRegularExpression letters("^[a-z][A-Za-z]*$");
    return letters.match(text).hasMatch();
}

std::optional<double> number(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && qIsFinite(value) ? std::optional(value) : std::nullopt;
}

/// Each reader returns what is wrong with the line, or nothing.
QString readPart(StageLayout& layout, const QStringList& words) {
    const std::optional<double> length = number(words.value(1));
    if (words.size() != 2 || !length || *length < StageLayout::shortestPart)
        return QString("a part needs a length of at least %1").arg(StageLayout::shortestPart);
    const QList<StageLayout::Part>& parts = layout.parts;
    // Parts stand end to end: after parts of 48 and 60, the third starts at 108.
    const double start = parts.isEmpty() ? 0 : parts.last().start + parts.last().length;
    layout.parts.append({start, *length, {}});
    return {};
}

QString readPiece(StageLayout& layout, const QStringList& words) {
    if (layout.parts.isEmpty())
        return "a piece must follow a part";
    const std::optional<double> x = number(words.value(1));
    const std::optional<double> y = number(words.value(2));
    if (!isWord(words[0]) || !x || !y)
        return "a piece needs a kind, an x and a y";

    StageLayout::Part& part = layout.parts.last();
    // The text counts x from the start of the part, the layout from the origin of the stage: x 5
    // in a part that starts at 48 becomes 53.
    StageLayout::Piece piece{words[0], {part.start + *x, *y}, {}};
    for (const QString& setting : words.mid(3)) {
        const QString name = setting.section('=', 0, 0);
        // Takes all that follows the first '=', so "a=b=c" has the value "b=c" and is refused. A
        // setting without '=' has an empty value and is refused too.
        const QString value = setting.section('=', 1);
        if (!isWord(name) || !(number(value) || isWord(value)))
            return QString("\"%1\" is not a setting").arg(setting);
        // A name given twice on a line keeps its last value.
        piece.settings[name] = number(value) ? QVariant(*number(value)) : QVariant(value);
    }
    part.pieces.append(piece);
    return {};
}

} // namespace

bool StageLayout::Part::has(const QString& kind) const {
    return std::ranges::find(pieces, kind, &Piece::kind) != pieces.end();
}

std::optional<StageLayout> StageLayout::parse(const QString& text, QString& error) {
    StageLayout layout;
    const QStringList lines = text.split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // Drops everything from '#' on. simplified() also removes a carriage return and folds runs
        // of blanks into one space, so the split below yields no empty words.
        const QString statement = lines[line].section('#', 0, 0).simplified();
        if (statement.isEmpty())
            continue;
        const QStringList words = statement.split(' ');
        const QString fault =
            words[0] == "part" ? readPart(layout, words) : readPiece(layout, words);
        if (!fault.isEmpty()) {
            error = QString("line %1: %2").arg(line + 1).arg(fault);
            return std::nullopt;
        }
    }
    return layout;
}

bool StageLayout::isInGround(QPointF point) const {
    // Ground reaches down without limit and includes both ends: a piece at (10, 2) with length 5
    // holds (15, -7) but not (12, 3).
    const auto holdsPoint = [point](const Piece& piece) {
        const QPointF offset = point - piece.position;
        return piece.kind == "ground" && offset.y() <= 0 && offset.x() >= 0 &&
               offset.x() <= piece.settings.value("length").toDouble();
    };
    return std::ranges::any_of(
        parts, [&](const Part& part) { return std::ranges::any_of(part.pieces, holdsPoint); });
}

StageLayout::Marker StageLayout::marker(int number) const {
    // Looks only at the parts before `number`, which must lie between 1 and the number of parts.
    const bool checkpointIsBehind =
        std::any_of(parts.begin(), parts.begin() + number - 1,
                    [](const Part& part) { return part.has("checkpoint"); });
    // With four parts and the checkpoint in part 2, marker 2 loads 3 and removes 1, marker 3 loads
    // 4 and removes nothing, and marker 4 does neither. Marker 1 removes 0, which means none.
    return {parts[number - 1].start + markerInset, number < parts.size() ? number + 1 : 0,
            checkpointIsBehind ? 0 : number - 1};
}

} // namespace varnel
