/*
 * Answers the app's four commands that list classes and their people. Each handler runs one query
 * with values bound from the request and passes the rows to recordList, with the star placed as
 * that command's reply needs it. classCommands ties the command names to the handlers.
 */
#include "school/commands/commands.h"

namespace varnel::school {
namespace {

QString classesOfTeacher(School& school, const Request& request) {
    // The teacher's name comes from `people`, which also holds those who have not registered yet.
    const Rows rows = school.database.rows(R"(
        SELECT classes.id, classes.name, people.name, teacher
        FROM classes JOIN people ON people.id = teacher WHERE teacher = ? ORDER BY classes.id)",
                                           {request.number("id_prof")});
    return recordList(rows, {.between = u"*"});
}

QString pupilsOfClass(School& school, const Request& request) {
    // A class is found by name here, so the school's id is needed to keep out classes of the same
    // name elsewhere.
    const Rows rows = school.database.rows(R"(
        SELECT users.id, users.name, email, user_name, code, classes.name, 'S'
        FROM classes JOIN enrolments ON class = classes.id JOIN users ON users.id = pupil
        WHERE classes.name = ? AND classes.school = ? ORDER BY users.name)",
                                           {request.text("grupo"), request.number("id_unidade")});
    return recordList(rows, {.before = u"*"});
}

QString usersOfSchool(School& school, const Request& request) {
    // The value is compared with users.type as it stands; "N" is the type that the rankings count
    // as pupils.
    const QString type = request.oneOf("prof", {"S", "N"});
    const Rows rows = school.database.rows(R"(
        SELECT id, name, email, user_name, code, 'S'
        FROM users WHERE type = ? AND school = ? ORDER BY name)",
                                           {type, request.number("id_unidade")});
    return recordList(rows, {.after = u"*"});
}

QString classesOfUser(School& school, const Request& request) {
    const bool asPupil = request.oneOf("tipo", {"aluno", "professor"}) == "aluno";
    // Both statements bind one id and return the same two columns, so one reply form serves both.
    // The bare `id` is the class's and would become ambiguous if `enrolments` gained such a
    // column.
    const char* sql =
        asPupil ? "SELECT name, teacher FROM classes JOIN enrolments ON class = id WHERE pupil = ?"
                  " ORDER BY id"
                : "SELECT name, teacher FROM classes WHERE teacher = ? ORDER BY id";
    return recordList(school.database.rows(sql, {request.number("id_usuario")}), {.before = u"*"});
}

} // namespace

Commands classCommands() {
    return {{"pegagrupos_prof", classesOfTeacher},
            {"alunos_grupo", pupilsOfClass},
            {"pegaalunos", usersOfSchool},
            {"select_lista", classesOfUser}};
}

} // namespace varnel::school
