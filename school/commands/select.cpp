#include "school/commands/commands.h"

// `select` carries SQL text from the app. It is never run: the app's two queries are recognised by
// their shape and answered by statements of our own.

namespace varnel::school {
namespace {

QString countAvatars(Database& database, const Request& request) {
    static const QRegularExpression query =
        wholeText(R"(select\s+count\([\w*]+\)\s+(?:as\s+)?conta\s+from\s+\w*avatar\w*\s+)"
                  R"(where\s+\w+\s*=\s*'((?:[^']++|'')*+)';?)");
    const QString name = request.match("select", query).captured(1).replace("''", "'");
    return database.value("SELECT count(*) FROM avatars WHERE name = ?", {name}).toString();
}

QString pointsToLeaveLevel(Database& database, const Request& request) {
    static const QRegularExpression query =
        wholeText(R"(select\s[\w\s,*]+\sfrom\s+\w*config\w*(?:\s+where\s+\w+\s*=\s*'?\w+'?)?;?)");
    static const QRegularExpression setting = wholeText(R"(PTS_EVOLUIR_BASE_(\d{1,9}))");
    request.match("select", query);
    const QVariant points = database.value("SELECT points FROM levels WHERE level = ?",
                                           {request.match("campo", setting).captured(1).toInt()});
    return points.isValid() ? points.toString() : no;
}

QString answerQuery(School& school, const Request& request) {
    return request.text("campo") == "conta" ? countAvatars(school.database, request)
                                            : pointsToLeaveLevel(school.database, request);
}

} // namespace

Commands selectCommands() {
    return {{"select", answerQuery}};
}

} // namespace varnel::school
