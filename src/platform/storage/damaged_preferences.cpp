#include "platform/storage/damaged_preferences.h"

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

QList<Step> readableRows(const QSqlDatabase& database) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare("SELECT rowid, key, value FROM preferences WHERE rowid > ? "
                       "ORDER BY rowid LIMIT 1"))
        return {};
    QList<Step> rows;
    for (qint64 rowid = 0;;) {
        Step step = rowAfter(query, rowid);
        if (step.kind == Step::Unreadable)
            step = firstReadableAfter(query, rowid);
        if (step.kind != Step::Row)
            return rows;
        rows.append(step);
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

Salvage checkedAgainst(const KeyIndex& index, const QList<Step>& rows) {
    Salvage found;
    QSet<QString> kept;
    for (const Step& step : rows) {
        if (index.isWhole && index.rowids.value(step.row.key, -1) != step.rowid)
            continue; // A damaged page that still looked like one.
        found.rows.append(step.row);
        kept.insert(step.row.key);
    }
    for (const QString& key : index.rowids.keys())
        if (!kept.contains(key))
            found.lostKeys.append(key);
    found.lostKeys.sort();
    found.mayHaveLostMore = !index.isWhole;
    return found;
}

Salvage readCopy(const QString& copy) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(copy);
    if (!database.open())
        return {.mayHaveLostMore = true};
    // A cut file holds fewer pages than its header counts; with this SQLite reads those that are
    // there rather than refusing the file.
    QSqlQuery(database).exec("PRAGMA writable_schema = ON");
    const QList<Step> rows = readableRows(database);
    return checkedAgainst(readKeyIndex(database), rows);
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
    QSqlDatabase::removeDatabase(connectionName);
    removeCopy(copy);
    return found;
}

} // namespace varnel
