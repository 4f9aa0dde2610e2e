#include "school/commands/commands.h"

namespace varnel::school {
namespace {

constexpr int placesShown = 100;

enum class Books { All, One };

/// The book id, which travels between single quotes, or NULL for all books.
QVariant bookOf(const Request& request, Books books) {
    static const QRegularExpression quoted = wholeText(R"('(\d{1,9})')");
    return books == Books::One ? request.match("idLivro", quoted).captured(1).toInt() : QVariant();
}

/// Every pupil's points in the bound book, or in all books for NULL. A book's ranking holds those
/// who study it or have played it.
const QByteArray withStandings = R"(
    WITH chosen (book) AS (VALUES (?)),
    standings AS (
        SELECT users.id, users.name, shares, school, schools.name AS school_name, country,
               coalesce(sum(points), 0) AS points
        FROM chosen, users JOIN schools ON schools.id = school
        LEFT JOIN marks ON user = users.id AND marks.book = coalesce(chosen.book, marks.book)
        WHERE type = 'N' AND (chosen.book IS NULL OR points IS NOT NULL OR
                              (users.id, chosen.book) IN pupil_books)
        GROUP BY users.id))";

/// A pupil who chose not to share is seen only by themselves. The viewer's own row is there however
/// low it stands. Exactly one of `country` and `unit` is not NULL.
QString openRanking(Database& database, const QVariant& book, const QVariant& country,
                    const QVariant& unit, int viewer) {
    const Rows rows = database.rows(withStandings + R"(
        SELECT id, name, school_name, points, place
        FROM (SELECT *, rank() OVER (ORDER BY points DESC) AS place,
                        row_number() OVER (ORDER BY points DESC, name) AS line
              FROM standings WHERE (country = ? OR school = ?) AND (shares OR id = ?))
        WHERE line <= ? OR id = ? ORDER BY line)",
                                    {book, country, unit, viewer, placesShown, viewer});
    return recordList(rows, {.between = u"*"});
}

template <Books books>
QString nationalRanking(School& school, const Request& request) {
    return openRanking(school.database, bookOf(request, books), request.number("categoria"), {},
                       request.number("idAluno"));
}

template <Books books>
QString schoolRanking(School& school, const Request& request) {
    return openRanking(school.database, bookOf(request, books), {}, request.number("idEscola"),
                       request.number("idAluno"));
}

/// The app names a class by its teacher's id, so all of a teacher's classes rank together. It names
/// no viewer either, so a pupil who chose not to share is left out for everyone.
template <Books books>
QString classRanking(School& school, const Request& request) {
    const Rows rows = school.database.rows(withStandings + R"(
        SELECT standings.id, standings.name, min(classes.name), school_name, points,
               rank() OVER (ORDER BY points DESC)
        FROM standings JOIN enrolments ON pupil = standings.id JOIN classes ON classes.id = class
        WHERE teacher = ? AND shares
        GROUP BY standings.id ORDER BY points DESC, standings.name)",
                                           {bookOf(request, books), request.number("idGrupo")});
    return recordList(rows, {.between = u"*"});
}

QString experience(School& school, const Request& request) {
    const Rows rows = school.database.rows(R"(
        SELECT sum(iif(kind = 'cha', points, 0)), sum(iif(kind = 'dic', points, 0)),
               coalesce(sum(points), 0)
        FROM avatars LEFT JOIN marks ON user = owner WHERE id = ? GROUP BY id)",
                                           {request.number("id_avatar")});
    return recordList(rows, {});
}

} // namespace

Commands rankingCommands() {
    return {{"pega_rank", experience},
            {"ranking_nacional", nationalRanking<Books::All>},
            {"ranking_nacional_livro", nationalRanking<Books::One>},
            {"ranking_escola", schoolRanking<Books::All>},
            {"ranking_escola_livro", schoolRanking<Books::One>},
            {"ranking_grupo", classRanking<Books::All>},
            {"ranking_grupo_livro", classRanking<Books::One>}};
}

} // namespace varnel::school
