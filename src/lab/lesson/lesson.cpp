/*
 * Reads the text of a lesson file line by line into pages and items. A "==" header picks a row of
 * the grammar table, and that row's field limits and read function then apply to the lines below
 * it until the next header. A line that does not fit is left out and noted as a fault, and reading
 * goes on. The read functions index their fields unchecked, relying on the limits tested in
 * addItem.
 */
#include "lab/lesson/lesson.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace varnel::lab {
namespace {

using Fields = QStringList;
using MaybeItem = std::optional<Item>;

const QRegularExpression respelling(R"(([\w']+)\{([^}]*)\})");

// One empty field, as in "a||b", empties the whole result. No grammar accepts zero fields, so such
// a line ends as a fault.
Fields fieldsOf(const QString& line) {
    Fields fields = line.split('|');
    for (QString& field : fields)
        field = field.trimmed();
    return fields.contains("") ? Fields{} : fields;
}

/// An item that is both shown and heard.
Item voiced(const QString& written, const QStringList& answers = {}) {
    Item item;
    item.text = QString(written).replace(respelling, R"(\1)");
    // Stars mark words to color, so they stay in the text but must not reach the speech.
    item.spoken = QString(written).replace(respelling, R"(\2)").remove('*');
    item.answers = answers;
    return item;
}

// Leaves spoken empty, which is how soundsOf knows to list no sound for the item.
Item silent(const QString& text, const QStringList& answers, const QStringList& options = {}) {
    Item item;
    item.text = text;
    item.answers = answers;
    item.options = options;
    return item;
}

MaybeItem readSpoken(const Fields& fields) {
    return voiced(fields[0], fields.mid(1));
}

MaybeItem readPictured(const Fields& fields) {
    Item item = voiced(fields[1], fields.mid(2));
    item.picture = fields[0];
    return item;
}

MaybeItem readCaptioned(const Fields& fields) {
    // Captions do not pass through the grammar's limits, so the count is checked here.
    if (fields.size() != 2)
        return {};
    Item item = silent(fields[1], {});
    item.picture = fields[0];
    return item;
}

MaybeItem readBoard(const Fields& fields) {
    Item item = voiced(fields[1]);
    item.heading = fields[0];
    return item;
}

// Splits at the first colon only, so "Ann: It is 7:30" keeps "It is 7:30" as the words. A line
// without a colon has no words and is refused. A turn of "You" needs one answer and gets no
// reference sound; a partner's turn takes no answer and is voiced.
MaybeItem readTurn(const Fields& fields) {
    const QString speaker = fields[0].section(':', 0, 0);
    const QString words = fields[0].section(':', 1).trimmed();
    const bool isPupilsTurn = speaker == "You";
    if (words.isEmpty() || fields.size() != (isPupilsTurn ? 2 : 1))
        return {};
    Item item = isPupilsTurn ? silent(words, fields.mid(1)) : voiced(words);
    item.heading = speaker;
    item.isPupilsTurn = isPupilsTurn;
    return item;
}

MaybeItem readChoice(const Fields& fields) {
    Item item = silent(fields[0], {}, fields.mid(1));
    for (QString& option : item.options) {
        // The star is removed from the option in place, and the shortened option is also stored as
        // the answer, so the two match exactly. "I ___ tea | *like | likes" gives the options
        // "like" and "likes" and the answer "like". No star, or more than one, refuses the line.
        if (option.startsWith('*'))
            item.answers << option.remove(0, 1);
    }
    return item.answers.size() == 1 ? MaybeItem(item) : std::nullopt;
}

MaybeItem readClue(const Fields& fields) {
    return silent(fields[0], fields.mid(1));
}

// Accepts exactly one filled pair of brackets: "She [is] ten" becomes "She ___ ten" with the
// answer "is".
MaybeItem readGap(const Fields& fields) {
    static const QRegularExpression oneGap(R"(^([^\[]*)\[([^\]]+)\]([^\[]*)$)");
    const auto match = oneGap.match(fields[0]);
    if (!match.hasMatch())
        return {};
    return silent(match.captured(1) + gapMark.toString() + match.captured(3), {match.captured(2)});
}

MaybeItem readStatement(const Fields& fields) {
    return fields[1] == "T" || fields[1] == "F" ? readClue(fields) : std::nullopt;
}

MaybeItem readVote(const Fields& fields) {
    return silent(fields[0], {}, fields.mid(1));
}

struct Grammar {
    const char* name;
    PageKind kind;
    int fewestFields;
    int mostFields;
    MaybeItem (*read)(const Fields&);
};

// Each PageKind needs a row, since kindName uses the match it finds without a check. The limits
// count the text as a field: 3 to 9 for "choose" means two to eight options.
constexpr Grammar grammars[] = {
    {"words", PageKind::Words, 2, 2, readPictured},
    {"pictures", PageKind::Pictures, 2, 2, readPictured},
    {"picture-questions", PageKind::PictureQuestions, 3, 3, readPictured},
    {"board", PageKind::Board, 2, 2, readBoard},
    {"sentences", PageKind::Sentences, 1, 1, readSpoken},
    {"change", PageKind::Change, 2, 2, readSpoken},
    {"questions", PageKind::Questions, 2, 2, readSpoken},
    {"open-questions", PageKind::OpenQuestions, 3, 4, readSpoken},
    {"dialogue", PageKind::Dialogue, 1, 2, readTurn},
    {"role-play", PageKind::RolePlay, 1, 2, readTurn},
    {"choose", PageKind::Choose, 3, 9, readChoice},
    {"match", PageKind::Match, 2, 2, readClue},
    {"gaps", PageKind::Gaps, 1, 1, readGap},
    {"true-false", PageKind::TrueFalse, 2, 2, readStatement},
    {"poll", PageKind::Poll, 3, 9, readVote},
};

const Grammar* grammarNamed(const QString& name) {
    const auto found =
        std::ranges::find_if(grammars, [&](const Grammar& each) { return name == each.name; });
    return found == std::end(grammars) ? nullptr : found;
}

class Reader {
public:
    explicit Reader(Lesson& lesson) : lesson(lesson) {}

    /// Adds the line to the lesson. Returns what is wrong with it, or nothing.
    QString read(const QString& line) {
        if (line.isEmpty() || line.startsWith('#'))
            return {};
        if (line.startsWith("topic:"))
            return caption(lesson.topic, line.section(':', 1));
        if (line == "scroll: keep") {
            lesson.keepsScroll = true;
            return {};
        }
        if (line.startsWith("=="))
            return beginPage(line.mid(2));
        // There is no grammar before the first header or after one that names an unknown kind.
        // Lines under such a header become faults instead of joining the page above.
        if (!grammar)
            return "belongs to no page";
        if (line.startsWith('>'))
            return caption(lesson.pages.last().passage, line.mid(1));
        return addItem(fieldsOf(line));
    }

private:
    static QString caption(Item& target, const QString& line) {
        const MaybeItem item = readCaptioned(fieldsOf(line));
        if (!item)
            return "needs a picture and a text";
        target = *item;
        return {};
    }

    // "== choose: Pick one" gives the kind "choose" and the instruction "Pick one", which may
    // itself hold colons. An unknown kind adds no page, so the pages after it take lower activity
    // numbers.
    QString beginPage(const QString& header) {
        grammar = grammarNamed(header.section(':', 0, 0).trimmed());
        if (!grammar)
            return "names no kind of page";
        lesson.pages.append(Page{grammar->kind, header.section(':', 1).trimmed(), {}, {}});
        return {};
    }

    QString addItem(const Fields& fields) {
        const bool fits =
            fields.size() >= grammar->fewestFields && fields.size() <= grammar->mostFields;
        const MaybeItem item = fits ? grammar->read(fields) : std::nullopt;
        if (!item)
            return QString("is not an item of a \"%1\" page").arg(grammar->name);
        lesson.pages.last().items.append(*item);
        return {};
    }

    Lesson& lesson;
    const Grammar* grammar = nullptr;
};

} // namespace

QString kindName(PageKind kind) {
    return std::ranges::find(grammars, kind, &Grammar::kind)->name;
}

Lesson parseLesson(const QString& book, int number, const QString& source) {
    Lesson lesson{book, number, {}, {}, {}};
    Reader reader(lesson);
    int lineNumber = 0;
    for (const QString& line : source.split('\n')) {
        // Blank lines and comments count too, so a fault gives the line's place in the file.
        ++lineNumber;
        if (const QString fault = reader.read(line.trimmed()); !fault.isEmpty())
            lesson.faults << QString("line %1 %2").arg(lineNumber).arg(fault);
    }
    return lesson;
}

} // namespace varnel::lab
