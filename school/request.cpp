/*
 * Splits a query into decoded parameters once, then serves them through readers that check as they
 * read. The readers build on text(), which rejects a missing name, and each adds its own test
 * through require(), so a command gets a usable value or a BadRequest.
 */
#include "school/request.h"

namespace varnel::school {
namespace {

// Percent escapes are undone before UTF-8 is read, because one letter may span several: "%C3%A9"
// is "é".
QString decoded(QByteArrayView bytes) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.toByteArray()));
}

void require(bool isWellFormed, const QString& name) {
    if (!isWellFormed)
        throw BadRequest(name);
}

} // namespace

BadRequest::BadRequest(const QString& parameter)
    : std::runtime_error("Missing or malformed parameter: " + parameter.toStdString()) {}

// The anchors enclose the pattern as a group, so "a|b" has to match whole in either branch. The
// dot matches line breaks too, so text of several lines can pass.
QRegularExpression wholeText(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// Splitting comes before decoding, so "%26" and "%3D" can stand for "&" and "=" inside a value.
// When a name is repeated, the last value wins.
Request::Request(const QByteArray& query) {
    // Pair by pair in place: a list of the pieces would cost more than the query itself.
    for (qsizetype start = 0; start <= query.size();) {
        qsizetype end = query.indexOf('&', start);
        if (end < 0)
            end = query.size();
        const QByteArrayView pair = QByteArrayView(query).sliced(start, end - start);
        const qsizetype equals = pair.indexOf('=');
        // Pieces without "=" or without a name are skipped. "a=" stores an empty text, and "a=b=c"
        // stores "b=c", since only the first "=" divides.
        if (equals > 0)
            parameters.insert(decoded(pair.first(equals)), decoded(pair.sliced(equals + 1)));
        start = end + 1;
    }
}

QString Request::text(const QString& name) const {
    require(has(name), name);
    return parameters.value(name);
}

QString Request::filledText(const QString& name) const {
    const QString value = text(name);
    require(!value.isEmpty(), name);
    return value;
}

QString Request::oneOf(const QString& name, const QStringList& choices) const {
    const QString value = text(name);
    require(choices.contains(value), name);
    return value;
}

QRegularExpressionMatch Request::match(const QString& name,
                                       const QRegularExpression& pattern) const {
    const QRegularExpressionMatch found = pattern.match(text(name));
    require(found.hasMatch(), name);
    return found;
}

int Request::number(const QString& name) const {
    // Nine digits at most, so the largest value, 999999999, fits an int and toInt cannot overflow.
    // A sign is refused.
    static const QRegularExpression digits = wholeText(R"(\d{1,9})");
    return match(name, digits).captured().toInt();
}

// Both bounds are allowed values.
int Request::number(const QString& name, int lowest, int highest) const {
    const int value = number(name);
    require(lowest <= value && value <= highest, name);
    return value;
}

QDate Request::date(const QString& name, const QString& format) const {
    const QDate value = QDate::fromString(text(name), format);
    // A day that no calendar has, such as 31/2, gives an invalid date and ends here.
    require(value.isValid(), name);
    return value;
}

QTime Request::time(const QString& name) const {
    const QTime value = QTime::fromString(text(name), u"H:m:s");
    require(value.isValid(), name);
    return value;
}

} // namespace varnel::school
