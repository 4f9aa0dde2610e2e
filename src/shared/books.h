#pragma once

#include <QList>
#include <QString>

#include <span>

/// The course books: the one table of their ids, order, titles, lessons and media folders.
namespace varnel::books {

/// How a book is divided. It decides the Dictations, the Challenge groups and the stage gates.
enum class Scheme { twelveLessons, eightLessons, sixUnits };

inline constexpr int mostLessons = 12;
inline constexpr int challengeGroupCount = 4;

struct Book {
    int id;
    const char* series;     ///< "Solvi"
    const char* level;      ///< "Pre-Intermediate"
    const char* labFolder;  ///< "SPI"
    const char* clipPrefix; ///< "SP1_dictation_"
    Scheme scheme;

    /// "Solvi Pre-Intermediate", as the school's reports spell it.
    QString title() const;
    /// "Solvi Pre Intermediate", as the Dictation spells it.
    QString dictationTitle() const;
    /// "SolviPreIntermediate", the name of the book's sentence file and of its folder of clips.
    QString clipFolder() const;
    /// The path of a Dictation sentence's clip. Both indexes count from 0.
    QString clipPath(int lesson, int sentence) const;
};

/// The lessons or units that one Challenge covers, counted from 1.
struct LessonRange {
    int first;
    int last;

    /// "1-3", or "3" for a single unit.
    QString text(const QString& dash = "-") const;
};

/// The twelve teenage books, in the order that `posOrdemLivro` and `idLivroSolvi` index.
std::span<const Book> all();
QList<int> ids();

/// Null for a children's book or an unknown id.
const Book* find(int id);
/// Null outside the book order.
const Book* at(int position);
/// The place in the book order, or -1.
int position(int id);

/// Empty for anything but a teenage book.
QString title(int id);
/// The title with "%20" for each blank.
QString escapedTitle(int id);

/// An id outside the table counts as a book of six units.
Scheme scheme(int id);
int lessonCount(int id);
/// "Lesson" or "Unit".
QString lessonWord(int id);
/// `group` counts from 0 and must be below `challengeGroupCount`.
LessonRange challengeGroup(int id, int group);
/// "Lesson 7" or "Unit 3"; `lesson` counts from 0.
QString lessonLabel(int id, int lesson);
/// "Lessons 1-3" or "Unit 3", as buttons name a Challenge group.
QString challengeLabel(int id, int group);

} // namespace varnel::books
