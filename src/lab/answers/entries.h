#pragma once

#include <QList>
#include <QString>

#include <optional>

/// How written answers are keyed at the school. Items count from 1.
namespace varnel::lab {

struct Entry {
    QString key;
    QString value;

    bool operator==(const Entry&) const = default;
};

enum class KeyScheme {
    numbered, ///< The exercise's name and the item number.
    suffixed, ///< Eleven characters of the name, the item number and "-Y".
};

/// The entries of "key=value|key=value", in order. A value ends at the next "=".
QList<Entry> parseEntries(const QString& payload);

/// The drop-down that a key stands for, unless the key belongs to another exercise.
std::optional<int> dropdownNumber(const QString& key, const QString& exercise, int count);

/// Nothing when the exercise's name is too short for the scheme.
std::optional<QString> trueFalseKey(KeyScheme scheme, const QString& exercise, int number);
std::optional<int> trueFalseNumber(KeyScheme scheme, const QString& key, const QString& exercise,
                                   int count);

} // namespace varnel::lab
