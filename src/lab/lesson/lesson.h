#pragma once

#include <QList>
#include <QStringList>

namespace varnel::lab {

/// The kinds of page, as content/lab/README.md describes them.
enum class PageKind {
    Words,
    Pictures,
    PictureQuestions,
    Board,
    Sentences,
    Change,
    Questions,
    OpenQuestions,
    Dialogue,
    RolePlay,
    Choose,
    Match,
    Gaps,
    TrueFalse,
    Poll,
};

/// One line of a page. A kind of page fills only the fields it needs.
struct Item {
    QString picture; ///< An emoji or the name of a drawing.
    QString heading; ///< A word board's title, or who speaks in a dialogue.
    QString text;
    QString spoken; ///< What the reference sound says; empty when the item has none.
    QStringList answers;
    QStringList options;
    bool isPupilsTurn = false;
};

struct Page {
    PageKind kind = PageKind::Words;
    QString instruction;
    Item passage;
    QList<Item> items;
};

struct Lesson {
    QString book; ///< The book's abbreviation, such as "PL1".
    int number = 0;
    Item topic;
    QList<Page> pages;
    QStringList faults;       ///< One for each line that could not be understood and was left out.
    bool keepsScroll = false; ///< Turning a page leaves the pages where they were scrolled to.
};

/// Stands for the missing word in the text of a `Choose` or `Gaps` item.
inline constexpr QStringView gapMark = u"___";

/// As lesson files spell it.
QString kindName(PageKind kind);

/// Reads the text of a lesson file, keeping whatever can be understood.
Lesson parseLesson(const QString& book, int number, const QString& source);

} // namespace varnel::lab
