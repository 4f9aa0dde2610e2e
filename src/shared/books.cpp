/*
 * Answers questions about the course books from one constant table. Lookups by id go through
 * position() and at(), so an unknown id ends as a null book, which the free functions turn into an
 * empty title or the six unit scheme. Lesson counts and Challenge labels are derived from the
 * scheme's lesson groups and not stored per book.
 */
#include "shared/books.h"

#include <algorithm>
#include <array>

namespace varnel::books {
namespace {

using enum Scheme;

// The order of the rows is the book order that at() and position() use, so a row moved or inserted
// shifts the positions after it. A clip prefix cannot be derived from the lab folder: book 11 has
// PL2 but P2_dictation_.
constexpr std::array<Book, 12> table{{
    {10, "Pallomar", "1", "PL1", "PL1_dictation_", twelveLessons},
    {11, "Pallomar", "2", "PL2", "P2_dictation_", twelveLessons},
    {12, "Pallomar", "3", "PL3", "P3_dictation_", twelveLessons},
    {13, "Pallomar", "4", "PL4", "PL4_dictation_", twelveLessons},
    {14, "Solvi", "Pre-Intermediate", "SPI", "SP1_dictation_", eightLessons},
    {15, "Solvi", "Intermediate", "SI", "SI_dictation_", eightLessons},
    {38, "Solvi", "Upper-Intermediate", "SUI", "SUI_dictation_", twelveLessons},
    {39, "Solvi", "Advanced", "SAD", "SAD_dictation_", twelveLessons},
    {41, "Solvi", "Higher 1", "SH1", "SH1_dictation_", sixUnits},
    {43, "Solvi", "Higher 2", "SH2", "SH2_dictation_", sixUnits},
    {44, "Solvi", "Elementary 1", "SE1", "SE1_dictation_", twelveLessons},
    {46, "Solvi", "Elementary 2", "SE2", "SE2_dictation_", twelveLessons},
}};

using Groups = std::array<LessonRange, challengeGroupCount>;

// The groups must run in ascending order without gaps, since lessonCount() takes the last lesson
// of the last group as the total: 12, 8 or 6.
constexpr Groups groupsOf(Scheme scheme) {
    switch (scheme) {
    case twelveLessons: return {{{1, 3}, {4, 6}, {7, 9}, {10, 12}}};
    case eightLessons: return {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}};
    case sixUnits: break;
    }
    return {{{1, 2}, {3, 3}, {4, 5}, {6, 6}}};
}

} // namespace

QString Book::title() const {
    return QString(series) + ' ' + level;
}

QString Book::dictationTitle() const {
    return title().replace('-', ' ');
}

QString Book::clipFolder() const {
    return dictationTitle().remove(' ');
}

QString Book::clipPath(int lesson, int sentence) const {
    // For book 14, lesson 0 and sentence 2 give
    // "Sons/Dictation/SolviPreIntermediate/SP1_dictation_1_2": the lesson is raised by one, the
    // sentence is not.
    return QString("Sons/Dictation/%1/%2%3_%4")
        .arg(clipFolder(), clipPrefix, QString::number(lesson + 1), QString::number(sentence));
}

QString LessonRange::text(const QString& dash) const {
    return first == last ? QString::number(first)
                         : QString::number(first) + dash + QString::number(last);
}

std::span<const Book> all() {
    return table;
}

QList<int> ids() {
    QList<int> result;
    for (const Book& book : table)
        result.append(book.id);
    return result;
}

const Book* find(int id) {
    // An unknown id becomes position -1, which at() answers with null. Otherwise the pointer leads
    // into the constant table and stays valid.
    return at(position(id));
}

const Book* at(int position) {
    return position >= 0 && position < std::ssize(table) ? &table[position] : nullptr;
}

int position(int id) {
    const auto found = std::ranges::find(table, id, &Book::id);
    return found == table.end() ? -1 : int(found - table.begin());
}

QString title(int id) {
    const Book* book = find(id);
    return book ? book->title() : QString();
}

QString escapedTitle(int id) {
    return title(id).replace(' ', "%20");
}

Scheme scheme(int id) {
    const Book* book = find(id);
    return book ? book->scheme : sixUnits;
}

int lessonCount(int id) {
    return groupsOf(scheme(id)).back().last;
}

QString lessonWord(int id) {
    return scheme(id) == sixUnits ? "Unit" : "Lesson";
}

LessonRange challengeGroup(int id, int group) {
    // The checked at() throws std::out_of_range for a group outside 0 to 3.
    return groupsOf(scheme(id)).at(group);
}

QString lessonLabel(int id, int lesson) {
    return lessonWord(id) + ' ' + QString::number(lesson + 1);
}

QString challengeLabel(int id, int group) {
    const LessonRange range = challengeGroup(id, group);
    // In a book of six units, group 0 gives "Units 1-2" and group 1, a single unit, "Unit 3".
    return lessonWord(id) + (range.first == range.last ? " " : "s ") + range.text();
}

} // namespace varnel::books
