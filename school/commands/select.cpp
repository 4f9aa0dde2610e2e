#include "school/commands/commands.h"

#include <optional>

// `select` carries SQL text from the app. It is never run: the app's two queries are recognised by
// their shape and answered by statements of our own. The text is read once, from left to right, so
// that a query costs time in proportion to its length whatever it holds.

namespace varnel::school {
namespace {

/// Reads SQL text one token at a time: a word, a literal between single quotes or a mark.
class Tokens {
public:
    explicit Tokens(QStringView text) : rest(text) {}

    /// Takes the next token if it is `keyword`, in any letter case.
    bool take(QStringView keyword) {
        const qsizetype length = wordLength();
        if (length != keyword.size() || rest.first(length).compare(keyword, Qt::CaseInsensitive))
            return false;
        rest = rest.sliced(length);
        return true;
    }

    bool take(QChar mark) {
        skipBlanks();
        if (!rest.startsWith(mark))
            return false;
        rest = rest.sliced(1);
        return true;
    }

    /// Takes any word, or only one that holds `part` in any letter case.
    bool takeWord(QStringView part = {}) {
        const qsizetype length = wordLength();
        if (length == 0 || !rest.first(length).contains(part, Qt::CaseInsensitive))
            return false;
        rest = rest.sliced(length);
        return true;
    }

    /// Takes a literal, in which two quotes stand for one.
    std::optional<QString> takeLiteral() {
        if (!take('\''))
            return {};
        QString literal;
        for (qsizetype quote = rest.indexOf('\''); quote >= 0; quote = rest.indexOf('\'')) {
            literal += rest.first(quote);
            rest = rest.sliced(quote + 1);
            if (!rest.startsWith('\''))
                return literal;
            literal += '\'';
            rest = rest.sliced(1);
        }
        return {};
    }

    /// Whether nothing but blanks and a final semicolon is left.
    bool ended() {
        take(';');
        skipBlanks();
        return rest.isEmpty();
    }

private:
    void skipBlanks() {
        while (!rest.isEmpty() && rest.front().isSpace())
            rest = rest.sliced(1);
    }

    qsizetype wordLength() {
        skipBlanks();
        qsizetype length = 0;
        while (length < rest.size() && (rest[length].isLetterOrNumber() || rest[length] == '_'))
            ++length;
        return length;
    }

    QStringView rest;
};

/// NAME in "SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'NAME'".
std::optional<QString> avatarNameIn(QStringView query) {
    Tokens sql(query);
    if (!sql.take(u"select") || !sql.take(u"count") || !sql.take('(') ||
        !(sql.take('*') || sql.takeWord()) || !sql.take(')'))
        return {};
    sql.take(u"as");
    if (!sql.take(u"conta") || !sql.take(u"from") || !sql.takeWord(u"avatar") ||
        !sql.take(u"where") || !sql.takeWord() || !sql.take('='))
        return {};
    std::optional<QString> name = sql.takeLiteral();
    return sql.ended() ? name : std::nullopt;
}

/// "SELECT * FROM configuracao", or with columns for the star and a condition on one of them.
bool isSettingsQuery(QStringView query) {
    Tokens sql(query);
    if (!sql.take(u"select") || !(sql.take('*') || sql.takeWord()))
        return false;
    while (!sql.take(u"from"))
        if (!sql.take(',') && !sql.take('*') && !sql.takeWord())
            return false;
    if (!sql.takeWord(u"config"))
        return false;
    if (sql.take(u"where") &&
        !(sql.takeWord() && sql.take('=') && (sql.takeWord() || sql.takeLiteral())))
        return false;
    return sql.ended();
}

QString countAvatars(Database& database, const Request& request) {
    const std::optional<QString> name = avatarNameIn(request.text("select"));
    if (!name)
        throw BadRequest("select");
    return database.value("SELECT count(*) FROM avatars WHERE name = ?", {*name}).toString();
}

QString pointsToLeaveLevel(Database& database, const Request& request) {
    static const QRegularExpression setting = wholeText(R"(PTS_EVOLUIR_BASE_(\d{1,9}))");
    if (!isSettingsQuery(request.text("select")))
        throw BadRequest("select");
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
