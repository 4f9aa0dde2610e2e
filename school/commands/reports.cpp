/*
 * Stores a line for each piece of work that the app reports and reads the lines back as a count, a
 * list for a period or the best result per lesson. addLine splits the lesson label into word and
 * numbers; linesOfPeriod joins them again, while bestOfEachLesson groups by the numbers alone.
 */
#include "school/commands/commands.h"

namespace varnel::school {
namespace {

QString addLine(School& school, const Request& request) {
    // Accepts "-" or a percentage such as "87,5%"; the text is kept whole, with its sign.
    static const QRegularExpression score = wholeText(R"(-|(?:100|\d\d?)(?:[.,]\d+)?%)");
    // "lesson 4-5" becomes the word "lesson" and the lessons "4-5", which must start with a digit.
    static const QRegularExpression label = wholeText(R"(([a-z]+) (\d.*))");
    const QRegularExpressionMatch labelParts = request.match("nivel", label);
    const ReportLine line{.user = request.number("id_aluno"),
                          .day = QDate::currentDate(),
                          .activity = request.filledText("trabalho"),
                          .bookTitle = request.text("livro"),
                          .lessonWord = labelParts.captured(1),
                          .lessons = labelParts.captured(2),
                          .score = request.match("score", score).captured(),
                          .started = request.time("hini"),
                          .ended = request.time("hfim")};
    if (!hasAccount(school.database, line.user))
        return no;
    addReportLine(school.database, line);
    return yes;
}

QString countLines(School& school, const Request& request) {
    return school.database
        .value("SELECT count(*) FROM report_lines WHERE user = ?", {request.number("id_aluno")})
        .toString();
}

QString linesOfPeriod(School& school, const Request& request) {
    // BETWEEN includes both end days, and gives no lines when `data1` is after `data2`.
    const Rows lines = school.database.rows(
        R"(
        SELECT strftime('%d/%m/%Y', day), started, activity, ended, book_title, score,
               lesson_word || ' ' || lessons
        FROM report_lines WHERE user = ? AND day BETWEEN ? AND ? ORDER BY day, id)",
        {request.number("usuario"), request.date("data1"), request.date("data2")});
    return recordList(lines, {.after = u"*$"});
}

/// The uploads name one lesson in several ways; the charts get it once, under the book's own word.
QString bestOfEachLesson(School& school, const Request& request) {
    // With a lone max(), SQLite takes the bare columns from the row that holds the maximum.
    // "87,5%" casts to 87 and "-" to 0, so "-" beside "40%" yields 40, and "-" appears alone only
    // when no line scored higher. Lines are joined by title, so one whose title matches no book is
    // missing here, though countLines counts it.
    Rows best = school.database.rows(
        R"(
        SELECT books.id, title, activity, lessons,
               iif(score = '-', score, max(CAST(score AS INTEGER))), books.lesson_word
        FROM report_lines JOIN books ON title = book_title WHERE user = ? AND books.id = ?
        GROUP BY activity, lessons ORDER BY activity, CAST(lessons AS INTEGER))",
        {request.number("id_aluno"), request.number("id_livro")});
    for (Row& row : best) {
        // The book's word is the last column; taking it off keeps it from being sent as a field of
        // its own.
        const QString singular = row.takeLast();
        // Index 3 is `lessons` in the SELECT above, so the column order there must not change
        // alone.
        QString& lessons = row[3];
        lessons.prepend(wordFor(lessons, singular) + ' ');
    }
    return recordList(best, {.between = u";", .reserved = u";|"});
}

} // namespace

Commands reportCommands() {
    return {{"trabalho_aluno", addLine},
            {"LivroAlunoRelatorio", countLines},
            {"trabalhos_aluno", linesOfPeriod},
            {"pega_dados_trabalho_aluno", bestOfEachLesson}};
}

} // namespace varnel::school
