/*
 * Turns the service's report text into table rows, and holds the rules for a title's course and
 * the calendar's fit.
 */
#include "social/report/report_lines.h"

#include "shared/books.h"
#include "social/records.h"

#include <cmath>

namespace varnel {
namespace {

// The order within a received record, which differs from the table's columns; parseReport
// rearranges it.
enum Field { Date, Start, Activity, End, Book, Score, Lesson, FieldCount };

} // namespace

QStringList teenageTitles() {
    QStringList titles;
    for (const books::Book& book : books::all())
        titles.append(book.title());
    return titles;
}

QList<InfoLinhaRelatorio> parseReport(QString payload, const QStringList& listedTitles) {
    QList<InfoLinhaRelatorio> lines;
    // Records are divided by "*$". Prepending reverses the order in which they arrive.
    for (const QStringList& field : fieldsOf(payload.replace("*$", "\n").split('\n'), FieldCount))
        if (listedTitles.contains(field[Book]))
            lines.prepend({field[Date], field[Start], field[Book], field[Activity], field[Lesson],
                           field[Score], field[End]});
    return lines;
}

int courseLanguageOf(const QString& title) {
    if (title.contains("Portu"))
        return 2;
    for (const char* mark : {"Espa", "Vurm", "vlenk ", "avren"})
        if (title.contains(mark))
            return 1;
    return 0;
}

bool calendarFollowsHeight(QSizeF screen) {
    // 1024 by 768 rounds to 400 and passes as 4:3. 1920 by 1080 gives 533 and a ratio of 1.78, so
    // it fails both tests.
    const double ratio = screen.width() / screen.height();
    const bool isFourByThree = std::round(ratio * 3 * 100) == 4 * 100;
    return isFourByThree || ratio > 1.99;
}

} // namespace varnel
