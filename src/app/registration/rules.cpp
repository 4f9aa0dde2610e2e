#include "app/registration/rules.h"

#include <QDate>
#include <QRegularExpression>

namespace varnel::registration {
namespace {

constexpr qsizetype shortestName = 5;
constexpr int firstBirthYear = 1900;
constexpr int lastBirthYear = 2030;
constexpr qsizetype longestEmailAddress = 254; // What mail servers carry.

qsizetype characterCount(const QString& text) {
    return text.toUcs4().size();
}

QRegularExpression wholeText(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

/// No piece can match a text in two ways, so a mismatch is found without trying them all.
QString emailPattern() {
    const QString word = R"([\p{L}\p{Nd}\p{Pc}-])";
    const QString octet = "([01]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    const QString mailbox = QString(R"((%1+\.)+%1+|[a-zA-Z]|%1{2,})").arg(word);
    const QString host = QString(R"((%1\.){3}%1|([a-zA-Z]%2+\.)+[a-zA-Z]{2,4})").arg(octet, word);
    return QString("(%1)@(%2)").arg(mailbox, host);
}

} // namespace

bool isLongEnoughName(const QString& name) {
    return characterCount(name) >= shortestName;
}

bool isBirthDate(const QString& text) {
    static const QRegularExpression pattern = wholeText(R"((\d{1,2})/(\d{1,2})/(\d{4}))");
    const QRegularExpressionMatch parts = pattern.match(text);
    const auto number = [&](int part) { return parts.captured(part).toInt(); };
    const QDate date(number(3), number(2), number(1));
    return date.isValid() && firstBirthYear <= date.year() && date.year() <= lastBirthYear;
}

bool isEmailAddress(const QString& text) {
    static const QRegularExpression pattern = wholeText(emailPattern());
    return characterCount(text) <= longestEmailAddress && pattern.match(text).hasMatch();
}

QString avatarCountQuery(const QString& name) {
    const QString literal = '\'' + QString(name).replace('\'', "''") + '\'';
    return "SELECT COUNT(*) AS conta FROM avatar WHERE nome = " + literal;
}

} // namespace varnel::registration
