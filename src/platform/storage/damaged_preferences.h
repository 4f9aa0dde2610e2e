#pragma once

#include <QStringList>
#include <QVariant>

namespace varnel {

/// The page size of every preferences file, which the store sets when it makes one: a damaged
/// header no longer tells it.
inline constexpr int preferencePageBytes = 4096;

/// How many damaged preferences files are kept for someone to look into; older ones are deleted.
inline constexpr int keptDamagedCopies = 3;

/// Moves a damaged preferences file and its write-ahead log out of the way, to a name of their own
/// beside them, and deletes what was set aside before the last few. Returns the copy's path, or
/// nothing when the file cannot be moved.
QString setDamagedFileAside(const QString& file);

/// What a damaged preferences file still holds.
struct Salvage {
    struct Row {
        QString key;
        QVariant value;
    };

    QList<Row> rows;
    /// Keys that the file's index of keys lists but whose rows could not be read.
    QStringList lostKeys;
    /// The index could not be read to its end either, so more may be lost than `lostKeys`.
    bool mayHaveLostMore = false;
};

/// Every row of the preferences table that a damaged file still holds: a bad page costs only its
/// own rows, and a bad header is replaced. The file itself is left as it is.
Salvage salvagePreferences(const QString& damagedFile);

} // namespace varnel
