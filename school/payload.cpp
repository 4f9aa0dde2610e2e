/*
 * Turns rows into the protocol's delimited text and wraps that text in a page. Fields are cleaned
 * before separators are added, so the separators stay the only ones of their kind.
 */
#include "school/payload.h"

namespace varnel::school {

QString withoutReserved(QString text, QStringView reserved) {
    // The offset holds for "!" to "~" only: "*" (U+002A) becomes "＊" (U+FF0A).
    constexpr int fullWidthOffset = u'！' - u'!';
    for (const QChar character : reserved)
        text.replace(character, QChar(character.unicode() + fullWidthOffset));
    return text;
}

QString record(const Row& fields, QChar separator, QStringView reserved) {
    QStringList safeFields;
    for (const QString& field : fields)
        safeFields << withoutReserved(field, reserved).replace('\n', ' ').replace('\r', ' ');
    return safeFields.join(separator);
}

QString recordList(const Rows& rows, const ListForm& form) {
    if (rows.isEmpty())
        return no;
    QStringList records;
    // With `between` set to "*", the rows {1, Ana} and {2, Rui} give "1|Ana*2|Rui".
    for (const Row& row : rows)
        records << record(row, '|', form.reserved).prepend(form.before).append(form.after);
    return records.join(form.between);
}

QByteArray replyPage(const QString& payload) {
    // The app reads up to the next "<" and decodes no entities.
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Varnel</title></head>\n"
           "<body><span id=\"Label1\">" +
           withoutReserved(payload, u"<").toUtf8() + "</span></body></html>\n";
}

} // namespace varnel::school
