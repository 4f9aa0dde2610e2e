/*
 * Writes and reads what the app saves under a name, choosing the store from the request. A score
 * parameter marks a ranking result, a name ending in "-" and digits an answer sheet, and anything
 * else is a plain property. Both directions use isAnswerSheet, so a change to it affects where old
 * data is looked for.
 */
#include "school/commands/commands.h"

// One pair of commands serves three stores: plain properties, ranking marks and the Lab's answers.

namespace varnel::school {
namespace {

Mark markOf(const Request& request) {
    // "cha_12_3_4_5" gives kind "cha", user 12, book 3 and lessons "4_5". Nine digits at most keep
    // toInt within range.
    static const QRegularExpression name = wholeText(R"((cha|dic)_(\d{1,9})_(\d{1,9})_(.+))");
    // Only the whole part is captured, so "87,5" counts as 87 points: the fraction is cut, not
    // rounded.
    static const QRegularExpression score = wholeText(R"((100|\d\d?)(?:[.,]\d+)?)");
    const QRegularExpressionMatch parts = request.match("vlr", name);
    // The rankings compare `kind` with lower-case "cha" and "dic".
    const QString kind = parts.captured(1).toLower();
    const QString scoreName = kind == "cha" ? "pontosRankCha" : "pontosRankDic";
    return {.user = parts.captured(2).toInt(),
            .kind = kind,
            .book = parts.captured(3).toInt(),
            .lessons = parts.captured(4),
            .points = request.match(scoreName, score).captured(1).toInt()};
}

/// An answer sheet's name ends in "-" and the pupil's id; a progress name ends in "_" and the id.
bool isAnswerSheet(const QString& name) {
    static const QRegularExpression sheet = wholeText(R"(.*-\d+)");
    return sheet.match(name).hasMatch();
}

QString writeAnswer(Database& database, const QString& sheet, const Request& request) {
    // Splits at the first equals sign: "3=a=b" is item "3" with answer "a=b". The answer may be
    // empty, the item may not.
    static const QRegularExpression entry = wholeText("([^=]+)=(.*)");
    const QRegularExpressionMatch parts = request.match("texto_gravar", entry);
    // readAnswers sorts by the id that is assigned here for NULL, so it decides an answer's place
    // in the sheet.
    database.run("REPLACE INTO answers VALUES (NULL, ?, ?, ?)",
                 {sheet, parts.captured(1), parts.captured(2)});
    return yes;
}

QString readAnswers(Database& database, const QString& sheet) {
    Row entries;
    for (const Row& entry :
         database.rows("SELECT item, answer FROM answers WHERE sheet = ? ORDER BY id", {sheet}))
        entries << entry.join('=');
    return record(entries, '|', u"|");
}

QString writeProperty(School& school, const Request& request) {
    const QString name = request.filledText("vlr");
    const QString value = request.text("texto_gravar");
    if (request.has("pontosRankCha") || request.has("pontosRankDic")) {
        const Mark mark = markOf(request);
        // Checked before anything is stored, so a refused score leaves neither a mark nor a
        // property.
        if (!hasAccount(school.database, mark.user))
            return no;
        addMark(school.database, mark);
    } else if (isAnswerSheet(name)) {
        return writeAnswer(school.database, name, request);
    }
    // Marks come here too: readProperty does not look at marks, so the app gets a score's text
    // back from the property.
    setProperty(school.database, name, value);
    return yes;
}

QString readProperty(School& school, const Request& request) {
    const QString name = request.filledText("vlr");
    if (isAnswerSheet(name))
        return readAnswers(school.database, name);
    // A name that was never written gives an empty text, just like a property stored empty.
    return school.database.value("SELECT value FROM properties WHERE name = ?", {name}).toString();
}

} // namespace

Commands progressCommands() {
    return {{"gravaDados", writeProperty}, {"pegaDados", readProperty}};
}

} // namespace varnel::school
