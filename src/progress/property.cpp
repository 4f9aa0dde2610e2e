/*
 * Holds the text rules for progress values, as pure functions without storage or network. Most
 * values are lists joined by "|"; firstValue() sets their length and starting entries, and the
 * checks and repairs measure other texts against it. isSound() judges a single entry and underlies
 * isWellFormed(), completed() and merged(). Indexes outside a list are tolerated throughout, so
 * the -1 from challengeEntry() does no harm.
 */
#include "progress/property.h"

#include "shared/books.h"

#include <QStringList>

#include <algorithm>

namespace varnel::progress {
namespace {

using enum Property;

constexpr QChar separator = u'|';
const QString done = "S";
const QString notDone = "N";

// An empty text must give no entries, whereas split() alone would give one empty entry.
QStringList entriesOf(const QString& list) {
    return list.isEmpty() ? QStringList() : list.split(separator);
}

/// Scores and stage numbers: digits alone, few enough for an int.
bool isWholeNumber(const QString& text) {
    // Nine digits reach 999999999, which fits a 32-bit int; ten could exceed 2147483647.
    constexpr qsizetype longestNumberDigits = 9;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return !text.isEmpty() && text.size() <= longestNumberDigits &&
           std::ranges::all_of(text, isDigit);
}

bool isSound(Property property, const QString& entry) {
    if (property == bestScore || property == faseAtual)
        return isWholeNumber(entry);
    return entry == done || entry == notDone;
}

QString betterEntry(Property property, const QString& local, const QString& remote) {
    // The remote entry is tested first, so when both are damaged the local one stays. A remote "N"
    // never replaces a local "S", and equal scores keep the local text.
    if (!isSound(property, remote))
        return local;
    if (!isSound(property, local))
        return remote;
    if (property == faseAtual)
        return local;
    if (property == bestScore)
        return remote.toInt() > local.toInt() ? remote : local;
    return remote == done ? remote : local;
}

/// The Adventure keeps the Challenges of the shorter books at the front of its list.
bool keepsChallengesInFront(Property list, int book) {
    return list == chasCompletos && books::scheme(book) != books::Scheme::twelveLessons;
}

} // namespace

QString baseName(Property property) {
    switch (property) {
    case chasCompletos: return "chasCompletos";
    case dicsCompletos: return "dicsCompletos";
    case adventureFaseCompleta: return "adventureFaseCompleta";
    case bestScore: return "bestScore";
    case faseAtual: return "faseAtual";
    case dicsCompletosSemAdv: return "dicsCompletosSemAdv";
    case chasCompletosSemAdv: return "chasCompletosSemAdv";
    case jaJogouAdventure: break;
    }
    return "jaJogouAdventure";
}

QString firstValue(Property property, int book) {
    switch (property) {
    case chasCompletos:
    case chasCompletosSemAdv:
        // "N" stands only where a Challenge group has its entry: 0 to 3 in the front layout, 3, 5,
        // 9 and 11 in the spread one. The other entries are "S" from the start. These positions
        // must match challengeEntry().
        return keepsChallengesInFront(property, book) ? "N|N|N|N|S|S|S|S|S|S|S|S"
                                                      : "S|S|S|N|S|N|S|S|S|N|S|N";
    case dicsCompletos:
    case dicsCompletosSemAdv: return "N|N|N|N|N|N|N|N|N|N|N|N";
    case adventureFaseCompleta: return "N|N|N|N|N|N";
    case bestScore: return "0|0|0";
    case faseAtual: return "1";
    case jaJogouAdventure: break;
    }
    return {};
}

bool isWellFormed(Property property, const QString& value) {
    if (value.isEmpty())
        return true;
    if (property == jaJogouAdventure)
        return value == done;
    if (property == faseAtual)
        return isWholeNumber(value) && value.toInt() >= 1 && value.toInt() <= stageCount;
    // Counted before the split, which would copy a long reply entry by entry.
    const qsizetype entryCount = entriesOf(firstValue(property, 0)).size();
    // Three best scores need exactly two separators. Book 0 serves for any book, because both
    // Challenge layouts have twelve entries.
    if (value.count(separator) != entryCount - 1)
        return false;
    const QStringList entries = value.split(separator);
    return std::ranges::all_of(entries,
                               [&](const QString& entry) { return isSound(property, entry); });
}

QString completed(Property property, int book, const QString& value) {
    const QStringList first = entriesOf(firstValue(property, book));
    QStringList entries = entriesOf(value);
    // Padding adds empty entries, which are never sound, so the loop fills them: best scores
    // "85|x" become "85|0|0". Entries beyond the first value's length stay as they are.
    entries.resize(std::max(entries.size(), first.size()));
    for (qsizetype i = 0; i < first.size(); ++i)
        if (!isSound(property, entries[i]))
            entries[i] = first[i];
    return entries.join(separator);
}

QString merged(Property property, const QString& local, const QString& remote) {
    QStringList entries = entriesOf(local);
    const QStringList theirs = entriesOf(remote);
    // "S|N" joined with "N|S|S" gives "S|S|S": the first two are compared and the third, which
    // only the remote list has, is appended. Extra local entries stay untouched.
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        if (i < entries.size())
            entries[i] = betterEntry(property, entries[i], theirs[i]);
        else
            entries.append(theirs[i]);
    }
    return entries.join(separator);
}

bool isDone(const QString& list, int index) {
    // value() returns an empty text for a negative or too large index, which is not "S".
    return entriesOf(list).value(index) == done;
}

QString withDone(const QString& list, int index) {
    QStringList entries = entriesOf(list);
    if (index >= 0 && index < entries.size())
        entries[index] = done;
    return entries.join(separator);
}

int challengeEntry(Property list, int book, int group) {
    constexpr std::array<int, books::challengeGroupCount> spreadEntries{3, 5, 9, 11};
    if (group < 0 || group >= books::challengeGroupCount)
        return -1;
    // Group 2 is entry 2 where the Challenges stand in front and entry 9 where they are spread.
    return keepsChallengesInFront(list, book) ? group : spreadEntries[group];
}

int validStage(int stage) {
    // An excessive number falls back to the first stage, not to the nearest: 9 gives 1, not 3.
    return stage >= 1 && stage <= stageCount ? stage : 1;
}

} // namespace varnel::progress
