/*
 * Splits a stored payload into entries and converts between item numbers and their keys. Building
 * and reading a key must stay in step, or saved answers no longer find their item.
 */
#include "lab/answers/entries.h"

#include <QStringList>

namespace varnel::lab {
namespace {

/// A drop-down sheet and a true/false sheet may share a property; this letter tells them apart.
constexpr QChar trueFalseMark = u'Y';
constexpr int suffixedStemLength = 11;

// toInt() gives 0 for text that is no number, so a key with letters left over falls outside 1 to
// count and is dropped.
std::optional<int> itemNumber(const QString& digits, int count) {
    const int number = digits.toInt();
    return number >= 1 && number <= count ? std::optional(number) : std::nullopt;
}

} // namespace

QList<Entry> parseEntries(const QString& payload) {
    QList<Entry> entries;
    for (const QString& entry : payload.split('|')) {
        const QStringList parts = entry.split('=');
        if (parts.size() >= 2 && !parts[0].isEmpty())
            entries.append({parts[0], parts[1]});
    }
    return entries;
}

std::optional<int> dropdownNumber(const QString& key, const QString& exercise, int count) {
    if (key.contains(trueFalseMark))
        return {};
    return itemNumber(QString(key).remove(exercise), count);
}

std::optional<QString> trueFalseKey(KeyScheme scheme, const QString& exercise, int number) {
    if (scheme == KeyScheme::numbered)
        return exercise + QString::number(number);
    if (exercise.size() < suffixedStemLength)
        return {};
    return exercise.left(suffixedStemLength) + QString::number(number) + '-' + trueFalseMark;
}

std::optional<int> trueFalseNumber(KeyScheme scheme, const QString& key, const QString& exercise,
                                   int count) {
    if (!key.contains(trueFalseMark))
        return {};
    if (scheme == KeyScheme::numbered)
        return itemNumber(QString(key).remove(exercise), count);
    // The number follows one character of the stem in the fourth field: "12-34-567-A3-Y" gives
    // "A3", then 3. This needs a stem whose third dash is its tenth character.
    return itemNumber(key.section('-', 3, 3).mid(1), count);
}

} // namespace varnel::lab
