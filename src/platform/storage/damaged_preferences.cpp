#include "platform/storage/damaged_preferences.h"

#include "platform/storage/leaf_pages.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>

#include <limits>

namespace varnel {
namespace {

constexpr auto connectionName = "damaged preferences";
constexpr auto asideInfix = ".damaged-";
constexpr auto workSuffix = ".salvaging";
/// SQLite's names for the write-ahead log of a file and for the index of that log.
constexpr auto logSuffix = "-wal";
constexpr auto logIndexSuffix = "-shm";
/// The index that SQLite keeps for the table's primary key.
constexpr auto keyIndex = "sqlite_autoindex_preferences_1";

// The parts of a file's header that say how to read its pages, as SQLite's file format puts them.
constexpr qsizetype headerBytes = 100;
constexpr QByteArrayView headerMagic("SQLite format 3\0", 16);
constexpr qsizetype pageSizeAt = 16;
constexpr qsizetype writeVersionAt = 18;
constexpr qsizetype payloadFractionsAt = 21;
constexpr QByteArrayView payloadFractions("\x40\x20\x20"); // 64, 32 and 32, as the format demands
constexpr qsizetype changeCounterAt = 24;
constexpr qsizetype schemaCookieAt = 40;
constexpr qsizetype schemaFormatAt = 44;
constexpr qsizetype textEncodingAt = 56;
constexpr char writeAheadLogVersion = 2;
constexpr quint32 newestSchemaFormat = 4;
constexpr quint32 utf8 = 1;

void putNumber(QByteArray& bytes, qsizetype at, quint32 number) {
    qToBigEndian(number, bytes.data() + at);
}

quint32 numberAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

/// The header of an empty file as the store makes them. Its page count is left at 0, so that SQLite
/// counts the pages in the file.
QByteArray freshHeader() {
    QByteArray header(headerBytes, '\0');
    header.replace(0, headerMagic.size(), headerMagic.toByteArray());
    qToBigEndian(quint16(preferencePageBytes), header.data() + pageSizeAt);
    header[writeVersionAt] = header[writeVersionAt + 1] = writeAheadLogVersion;
    header.replace(payloadFractionsAt, payloadFractions.size(), payloadFractions);
    putNumber(header, changeCounterAt, 1);
    putNumber(header, schemaCookieAt, 1);
    putNumber(header, schemaFormatAt, newestSchemaFormat);
    putNumber(header, textEncodingAt, utf8);
    return header;
}

/// Whether the header still says what the store wrote into it.
bool isSound(const QByteArray& header) {
    const auto pageBytes = qFromBigEndian<quint16>(header.constData() + pageSizeAt);
    return header.startsWith(headerMagic) && pageBytes == preferencePageBytes &&
           header.sliced(payloadFractionsAt, payloadFractions.size()) == payloadFractions &&
           numberAt(header, textEncodingAt) == utf8;
}

void repairHeader(const QString& file) {
    QFile opened(file);
    if (!opened.open(QIODevice::ReadWrite))
        return;
    const QByteArray header = opened.read(headerBytes);
    if (header.size() == headerBytes && !isSound(header) && opened.seek(0))
        opened.write(freshHeader());
}

void removeCopy(const QString& path) {
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    for (const char* suffix : {"", logSuffix, logIndexSuffix})
        QFile::remove(path + suffix);
}

/// The numbers of the copies of `file` set aside so far, lowest first.
QList<int> copiesSetAside(const QString& file) {
    const QFileInfo info(file);
    const QString prefix = info.fileName() + asideInfix;
    QList<int> numbers;
    for (const QString& name :
         info.dir().entryList({prefix + '*'}, QDir::AllEntries | QDir::Hidden)) {
        bool isNumber = false;
        const int number = name.sliced(prefix.size()).toInt(&isNumber);
        if (isNumber) // Not a copy's write-ahead log
            numbers.append(number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

/// SQLite writes to a file that it opens, and the copy set aside is to stay as it was found.
QString copyToWorkOn(const QString& file) {
    const QString copy = file + workSuffix;
    removeCopy(copy);
    QFile::copy(file, copy);
    if (QFile::exists(file + logSuffix))
        QFile::copy(file + logSuffix, copy + logSuffix);
    repairHeader(copy);
    return copy;
}

struct Step {
    enum Kind { Row, End, Unreadable };

    Kind kind = End;
    qint64 rowid = 0;
    Salvage::Row row;
};

/// The row that follows `rowid`.
Step rowAfter(QSqlQuery& query, qint64 rowid) {
    query.bindValue(0, rowid);
    if (!query.exec())
        return {Step::Unreadable};
    if (!query.next())
        return {query.lastError().isValid() ? Step::Unreadable : Step::End};
    const qint64 found = query.value(0).toLongLong();
    // A damaged page may answer out of order, and reading must move on.
    if (found <= rowid)
        return {Step::Unreadable};
    return {Step::Row, found, {query.value(1).toString(), query.value(2)}};
}

/// The first readable row after `rowid`, where the row that follows it cannot be read. The rows of
/// a bad page lie between two rowids: reading from any rowid below the page's last one fails, and
/// from any other works. So that rowid is sought, in steps that double and then by halves.
Step firstReadableAfter(QSqlQuery& query, qint64 rowid) {
    constexpr qint64 lastRowid = std::numeric_limits<qint64>::max();
    qint64 failing = rowid;
    qint64 working = rowid;
    for (qint64 step = 1; working == rowid; step *= 2) {
        if (step > (lastRowid - rowid) / 2)
            return {Step::End}; // Nothing after it can be read.
        (rowAfter(query, rowid + step).kind == Step::Unreadable ? failing : working) = rowid + step;
    }
    while (working - failing > 1) {
        const qint64 middle = failing + (working - failing) / 2;
        (rowAfter(query, middle).kind == Step::Unreadable ? failing : working) = middle;
    }
    return rowAfter(query, working);
}

/// The rows that SQL reads through the table's tree, and whether it read the tree to its end.
struct Walk {
    QList<Step> rows;
    bool isWhole = false;
};

Walk readableRows(const QSqlDatabase& database) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    Walk walk;
    if (!query.prepare("SELECT rowid, key, value FROM preferences WHERE rowid > ? "
                       "ORDER BY rowid LIMIT 1"))
        return walk;
    walk.isWhole = true;
    for (qint64 rowid = 0;;) {
        Step step = rowAfter(query, rowid);
        if (step.kind == Step::Unreadable) {
            walk.isWhole = false;
            step = firstReadableAfter(query, rowid);
        }
        if (step.kind != Step::Row)
            return walk;
        walk.rows.append(step);
        rowid = step.rowid;
    }
}

/// The rowid of each key, as the table's index of keys tells. It lies on pages of its own, so it
/// may name rows that are lost, and unmask rows that damage made up.
struct KeyIndex {
    QHash<QString, qint64> rowids;
    bool isWhole = false;
};

KeyIndex readKeyIndex(const QSqlDatabase& database) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    KeyIndex index;
    if (!query.exec(QString("SELECT key, rowid FROM preferences INDEXED BY %1").arg(keyIndex)))
        return index;
    while (query.next())
        index.rowids.insert(query.value(0).toString(), query.value(1).toLongLong());
    index.isWhole = !query.lastError().isValid();
    return index;
}

/// What the pages of the file hold that reads as the preferences table's rows: a text key and a
/// text or a number, as the store writes them.
struct PageFinds {
    QList<Step> rows;
    /// Rows whose start was found and whose end was not, by their key.
    QMultiHash<QString, qint64> broken;
    /// Rows cut short inside their key. SQL reads such a row with the rest of the key as zeros,
    /// a key that the store never wrote.
    QSet<qint64> cutInKey;

    /// Whether the row at `rowid` was found broken and nowhere whole.
    bool isBroken(const Step& row) const {
        const bool isCut = broken.contains(row.row.key, row.rowid) || cutInKey.contains(row.rowid);
        return isCut && std::ranges::none_of(rows, [&](const Step& found) {
                   return found.rowid == row.rowid && found.row.key == row.row.key &&
                          found.row.value == row.row.value;
               });
    }
};

PageFinds rowsOnPages(const QString& copy) {
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const LeafScan scan = scanTableLeaves(file.readAll(), preferencePageBytes);
    PageFinds finds;
    for (const PageRow& found : scan.rows) {
        const bool isPreference = found.columns.size() == 2 &&
                                  found.columns[0].typeId() == QMetaType::QString &&
                                  (found.columns[1].typeId() == QMetaType::QString ||
                                   found.columns[1].typeId() == QMetaType::LongLong);
        if (isPreference)
            finds.rows.append(
                {Step::Row, found.rowid, {found.columns[0].toString(), found.columns[1]}});
    }
    for (const BrokenCell& cell : scan.brokenCells) {
        if (cell.firstColumn.typeId() == QMetaType::QString)
            finds.broken.insert(cell.firstColumn.toString(), cell.rowid);
        else
            finds.cutInKey.insert(cell.rowid);
    }
    return finds;
}

/// Which of the rows found for one key is its value. With the index whole, only the row at the
/// rowid that it names. A row read through the table's tree is in the table, and one found on the
/// pages alone may be on a page that was freed and not yet written over. Without the index, the
/// highest rowid is the newest value: the store writes each change with INSERT OR REPLACE, which
/// gives the row a rowid above every one in the table at the time. Rows of equal rank that differ
/// leave nothing to trust.
std::optional<Salvage::Row> valueOf(const QList<const Step*>& candidates, qsizetype walked,
                                    std::optional<qint64> indexedRowid, const PageFinds& found) {
    const Step* best = nullptr;
    bool isAmbiguous = false;
    for (qsizetype at = 0; at < candidates.size(); ++at) {
        const Step* candidate = candidates[at];
        if ((indexedRowid && candidate->rowid != *indexedRowid) || found.isBroken(*candidate))
            continue;
        if (at < walked)
            return candidate->row;
        if (!best || candidate->rowid > best->rowid) {
            best = candidate;
            isAmbiguous = false;
        } else if (candidate->rowid == best->rowid && candidate->row.value != best->row.value) {
            isAmbiguous = true;
        }
    }
    if (!best || isAmbiguous)
        return std::nullopt;
    return best->row;
}

/// The rows that SQL read, checked against the index and against what the pages hold. Rows found
/// on the pages alone join them when `isFindingRows`.
Salvage checkedAgainst(const KeyIndex& index, const QList<Step>& walked, const PageFinds& found,
                       bool isFindingRows) {
    QHash<QString, QList<const Step*>> candidates;
    QHash<QString, qsizetype> walkedCount;
    for (const Step& step : walked) {
        candidates[step.row.key].append(&step);
        ++walkedCount[step.row.key];
    }
    if (isFindingRows)
        for (const Step& step : found.rows)
            candidates[step.row.key].append(&step);

    // The index names every key of the table; without it, the rows found broken name some.
    QSet<QString> lost = index.isWhole
                             ? QSet<QString>(index.rowids.keyBegin(), index.rowids.keyEnd())
                             : QSet<QString>(found.broken.keyBegin(), found.broken.keyEnd());
    Salvage salvage;
    for (auto key = candidates.cbegin(); key != candidates.cend(); ++key) {
        std::optional<qint64> indexedRowid;
        if (index.isWhole) {
            if (!index.rowids.contains(key.key()))
                continue; // A damaged page that still looked like one.
            indexedRowid = index.rowids.value(key.key());
        }
        const qsizetype walkedRows = walkedCount.value(key.key());
        if (const auto row = valueOf(key.value(), walkedRows, indexedRowid, found)) {
            salvage.rows.append(*row);
            lost.remove(key.key());
        } else {
            lost.insert(key.key());
        }
    }
    salvage.lostKeys = QStringList(lost.cbegin(), lost.cend());
    salvage.lostKeys.sort();
    salvage.mayHaveLostMore = !index.isWhole;
    return salvage;
}

/// Whether some rows are still to be found beyond what SQL read through the table's tree.
bool missesRows(const Walk& walk, const KeyIndex& index) {
    if (!walk.isWhole)
        return true;
    QSet<QString> walked;
    for (const Step& step : walk.rows)
        walked.insert(step.row.key);
    return std::ranges::any_of(index.rowids.keys(),
                               [&](const QString& key) { return !walked.contains(key); });
}

Salvage readCopy(const QString& copy) {
    Walk walk;
    KeyIndex index;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
        database.setDatabaseName(copy);
        if (database.open()) {
            // A cut file holds fewer pages than its header counts; with this SQLite reads those
            // that are there rather than refusing the file.
            QSqlQuery(database).exec("PRAGMA writable_schema = ON");
            walk = readableRows(database);
            index = readKeyIndex(database);
        }
    }
    // Closing the copy also moves what its write-ahead log holds into the file's own pages,
    // where the pages are read from.
    QSqlDatabase::removeDatabase(connectionName);
    // SQL does not notice a damaged last page of a long value, which the pages show. Where it read
    // the whole table, a row found on the pages alone is one that was deleted.
    return checkedAgainst(index, walk.rows, rowsOnPages(copy), missesRows(walk, index));
}

} // namespace

QString setDamagedFileAside(const QString& file) {
    const QList<int> earlier = copiesSetAside(file);
    const int number = earlier.isEmpty() ? 1 : earlier.last() + 1;
    const QString aside = file + asideInfix + QString::number(number);
    if (!QDir().rename(file, aside)) // A folder in the file's place goes too.
        return {};
    QFile::rename(file + logSuffix, aside + logSuffix);
    QFile::remove(file + logIndexSuffix); // SQLite makes it again from the log.
    for (const int old : earlier)
        if (old <= number - keptDamagedCopies)
            removeCopy(file + asideInfix + QString::number(old));
    return aside;
}

Salvage salvagePreferences(const QString& damagedFile) {
    if (!QFileInfo(damagedFile).isFile())
        return {};
    const QString copy = copyToWorkOn(damagedFile);
    Salvage found = readCopy(copy);
    removeCopy(copy);
    return found;
}

} // namespace varnel
