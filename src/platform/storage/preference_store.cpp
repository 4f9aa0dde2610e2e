/*
 * Holds the preferences in memory and mirrors them to a table in an SQLite file. A change goes
 * into values_, is marked in unsaved_ or isCleared_, and is written at once through store(); the
 * marks go only when a commit succeeds. When storage refuses, the connection is closed, the marks
 * stay, and retryWhenDue() or the next change tries again. When the file is damaged, it is moved
 * aside, its readable rows are merged into memory, and memory is written to a new file. The prefs
 * functions hand their work to the current store.
 */
#include "platform/storage/preference_store.h"

#include "platform/log.h"
#include "platform/storage/damaged_preferences.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>

#include <chrono>

namespace varnel {
namespace {

using namespace std::chrono_literals;

constexpr auto connectionName = "preferences";
// Qt keeps connections by name, so the reader needs one of its own while the main connection stays
// registered.
constexpr auto readerName = "preferences as they stand";
/// A program that holds the file's write lock for longer is storage that refuses, for now: the
/// frame does not wait for it.
constexpr auto lockPatience = 100ms;
constexpr double secondsBetweenRetries = 5;

/// Only damage is a reason to give up the file: a locked, full or read-only disk is not.
bool meansDamage(const QSqlError& error) {
    constexpr int corrupt = 11;
    constexpr int notADatabase = 26;
    // The low byte of an extended SQLite code is its primary code: 267 & 0xff is 11, which is
    // damage, while 522 gives 10, a failed read or write, which is not.
    const int primaryCode = error.nativeErrorCode().toInt() & 0xff;
    return primaryCode == corrupt || primaryCode == notADatabase;
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

QString damageReport(const QString& aside, const Salvage& found, const QStringList& lost) {
    QString report = QString("The preferences were damaged and have been set aside as %1; %2 "
                             "entries were read from it")
                         .arg(aside)
                         .arg(found.rows.size());
    if (!lost.isEmpty())
        report += ". Lost: " + lost.join(", ");
    if (found.mayHaveLostMore)
        report += lost.isEmpty() ? ". Whatever else it held is lost" : ", and perhaps more";
    return report;
}

using Rows = QList<std::pair<QString, QVariant>>;

// A failed query gives no rows, and one that breaks off gives those read before it did.
Rows rowsOf(const QSqlDatabase& database) {
    Rows rows;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.exec("SELECT key, value FROM preferences");
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1)});
    return rows;
}

/// The rows of a file on storage that refuses writes. SQLite cannot make the index of a
/// write-ahead log there, without which it reads nothing; told that the file cannot change, it
/// reads the file as it stands.
Rows rowsAsTheyStand(const QString& file) {
    Rows rows;
    {
        // The handle lives in this block only, because removeDatabase() below wants no copy of the
        // connection left in use.
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", readerName);
        // Encoding keeps a '?' or '#' in the folder's name from being read as part of the URI's
        // syntax.
        reader.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                               "?immutable=1");
        reader.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        if (reader.open())
            rows = rowsOf(reader);
    }
    QSqlDatabase::removeDatabase(readerName);
    return rows;
}

} // namespace

PreferenceStore::PreferenceStore(const QString& name)
    : name_(name), file_(files::absolutePath(name)),
      database_(QSqlDatabase::addDatabase("QSQLITE", connectionName)) {
    database_.setDatabaseName(file_);
    database_.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(lockPatience.count()));
    // A refusal needs nothing more here: the store goes on in memory, and a later store() opens
    // the file.
    if (open() == Outcome::Damaged)
        recoverFromDamage();
}

PreferenceStore::~PreferenceStore() {
    if (hasUnsavedChanges())
        store(); // The disk may take them now.
    if (hasUnsavedChanges()) {
        const QStringList keys(unsaved_.cbegin(), unsaved_.cend());
        logWarning("The app closes with preferences that storage refused: " +
                   (isCleared_ ? "the removal of all" : keys.join(", ")));
    }
    // The member is a handle too, so it lets go before the connection is removed.
    database_ = {};
    QSqlDatabase::removeDatabase(connectionName);
}

// On Done the database is open and its rows are in memory; after any other outcome it is closed,
// which makes store() call this again.
PreferenceStore::Outcome PreferenceStore::open() {
    const QFileInfo file(file_);
    if (file.exists() && !file.isFile())
        return Outcome::Damaged; // A folder, say, in the file's place.
    // SQLite makes a missing file but not the folder around it.
    if (!files::makeFolder("")) {
        refused("the data folder cannot be made");
        return Outcome::Refused;
    }
    if (!database_.open()) {
        refused(database_.lastError().text());
        readWhatStands();
        return Outcome::Refused;
    }
    // SQLite makes a file with the rights that the umask leaves, and its logs with the file's.
    QFile::setPermissions(file_, files::privateFile);
    const Outcome outcome = readAll();
    if (outcome != Outcome::Done)
        database_.close();
    if (outcome == Outcome::Refused)
        readWhatStands();
    return outcome;
}

/// Once: what the file held at the start is the same at every later try.
void PreferenceStore::readWhatStands() {
    // The flag is set even when there is no file, and readAll() sets it too, so a refusal after a
    // full read does not read again.
    if (std::exchange(hasReadFile_, true) || !QFileInfo(file_).isFile())
        return;
    for (const auto& [key, value] : rowsAsTheyStand(file_))
        take(key, value);
}

PreferenceStore::Outcome PreferenceStore::readAll() {
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    // The page size comes first: it counts only while the file is empty and cannot change under a
    // write-ahead log. The chain stops at the first failure, so lastError() below belongs to that
    // statement.
    const bool isRead =
        query.exec(QString("PRAGMA page_size = %1").arg(preferencePageBytes)) &&
        query.exec("PRAGMA journal_mode = WAL") && query.exec("PRAGMA synchronous = NORMAL") &&
        query.exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)") &&
        query.exec("SELECT key, value FROM preferences");
    while (isRead && query.next())
        take(query.value(0).toString(), query.value(1));
    // next() returns false both at the end and on an error, and only this tells them apart. Rows
    // taken before an error stay in memory.
    const QSqlError error = query.lastError();
    if (!error.isValid()) {
        hasReadFile_ = true;
        return Outcome::Done;
    }
    if (meansDamage(error))
        return Outcome::Damaged;
    refused(error.text());
    return Outcome::Refused;
}

// Changes that wait outrank the file: if a key was set to 3 while storage refused and the file
// says 5, memory keeps 3, and a key waiting for removal does not come back. Numbers are narrowed
// to int, the one number type that getInt() accepts.
void PreferenceStore::take(const QString& key, const QVariant& stored) {
    if (!isCleared_ && !unsaved_.contains(key))
        values_.insert(key, isText(stored) ? stored : stored.toInt());
}

void PreferenceStore::set(const QString& key, const QVariant& value) {
    const QVariant before = values_.value(key);
    // The types are compared as well, so the text "5" over the number 5 is a change. A missing key
    // has an invalid value, which differs from any valid one.
    if (before.typeId() == value.typeId() && before == value)
        return;
    values_.insert(key, value);
    unsaved_.insert(key);
    store();
}

void PreferenceStore::remove(const QString& key) {
    if (!values_.remove(key))
        return;
    // A key that is marked here but missing from values_ is what writeUnsaved() takes for a
    // deletion.
    unsaved_.insert(key);
    store();
}

void PreferenceStore::removeAll() {
    values_.clear();
    // Clearing the table covers the earlier marks; keys set from now on are marked anew and
    // written after it.
    unsaved_.clear();
    isCleared_ = true;
    store();
}

void PreferenceStore::retryWhenDue(double now) {
    if (!hasUnsavedChanges()) {
        nextRetry_.reset();
        return;
    }
    // With the first refusal seen at 100, this sets 105 and returns below; the call at 105 tries
    // again and sets 110.
    if (!nextRetry_)
        nextRetry_ = now + secondsBetweenRetries; // Refused since the last frame.
    if (now < *nextRetry_)
        return;
    nextRetry_ = now + secondsBetweenRetries;
    store();
}

void PreferenceStore::store() {
    Outcome outcome = database_.isOpen() ? Outcome::Done : open();
    if (outcome == Outcome::Done)
        outcome = save();
    if (outcome == Outcome::Damaged)
        recoverFromDamage();
}

PreferenceStore::Outcome PreferenceStore::save() {
    if (!hasUnsavedChanges())
        return Outcome::Done;
    // One transaction holds all the changes, so the file gets them together or not at all. No
    // error here means that every statement ran.
    std::optional<QSqlError> error =
        database_.transaction() ? writeUnsaved() : std::optional(database_.lastError());
    if (!error && !database_.commit())
        error = database_.lastError();
    if (!error) {
        // Cleared after the commit only, so that a failed try leaves everything marked for the
        // next.
        unsaved_.clear();
        isCleared_ = false;
        if (std::exchange(isRefusalLogged_, false))
            logDebug("The preferences kept in memory are stored again");
        return Outcome::Done;
    }
    database_.rollback();
    if (meansDamage(*error))
        return Outcome::Damaged;
    // Opened again at the next try: a file opened read-only stays so.
    database_.close();
    refused(error->text());
    return Outcome::Refused;
}

std::optional<QSqlError> PreferenceStore::writeUnsaved() {
    QSqlQuery query(database_);
    const auto run = [&query](const QString& statement, const QVariantList& values) {
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec();
    };
    // Emptying the table comes before the single keys, or it would delete what was set after
    // removeAll().
    if (isCleared_ && !run("DELETE FROM preferences", {}))
        return query.lastError();
    for (const QString& key : std::as_const(unsaved_)) {
        const auto kept = values_.constFind(key);
        const bool isWritten =
            kept == values_.cend()
                ? run("DELETE FROM preferences WHERE key = ?", {key})
                : run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, *kept});
        if (!isWritten)
            return query.lastError();
    }
    return std::nullopt;
}

void PreferenceStore::recoverFromDamage() {
    // The connection must let go of the file before it is moved.
    database_.close();
    const QString aside = setDamagedFileAside(file_);
    if (aside.isEmpty())
        return refused("the damaged file cannot be set aside");
    const Salvage found = salvagePreferences(aside);
    // Through take(), so a salvaged row does not undo a change that still waits.
    for (const Salvage::Row& row : found.rows)
        take(row.key, row.value);
    QStringList lost = found.lostKeys;
    // A key can be unreadable in the file and still be in memory from an earlier read; it is not
    // lost.
    lost.removeIf([this](const QString& key) { return values_.contains(key); });
    logWarning(damageReport(aside, found, lost));

    // The new file starts empty, so everything that memory holds is to be written.
    isCleared_ = false;
    // Keys waiting for removal drop out here, since the new file does not have them.
    unsaved_ = QSet<QString>(values_.keyBegin(), values_.keyEnd());
    // This calls save() and not store(), which would start another recovery if the new file proved
    // damaged as well.
    if (open() == Outcome::Done)
        save();
}

void PreferenceStore::refused(const QString& why) {
    // Logged once until save() succeeds and resets the flag, so repeated tries do not fill the
    // log.
    if (!std::exchange(isRefusalLogged_, true))
        logWarning(QString("The preferences cannot be stored in %1 for now, and changes wait in "
                           "memory: %2")
                       .arg(file_, why));
}

QVariant prefs::value(const QString& key) {
    return PreferenceStore::current().value(key);
}

QString prefs::getString(const QString& key, const QString& fallback) {
    const QVariant value = prefs::value(key);
    // A number stored under the key gives the fallback, not its digits.
    return isText(value) ? value.toString() : fallback;
}

void prefs::setString(const QString& key, const QString& value) {
    // Qt would store a null string as NULL, which is no text.
    PreferenceStore::current().set(key, value.isNull() ? QString("") : value);
}

int prefs::getInt(const QString& key, int fallback) {
    const QVariant value = prefs::value(key);
    return value.typeId() == QMetaType::Int ? value.toInt() : fallback;
}

void prefs::setInt(const QString& key, int value) {
    PreferenceStore::current().set(key, value);
}

bool prefs::has(const QString& key) {
    return prefs::value(key).isValid();
}

void prefs::remove(const QString& key) {
    PreferenceStore::current().remove(key);
}

void prefs::removeAll() {
    PreferenceStore::current().removeAll();
}

bool prefs::cannotSave() {
    // Each change is tried at once, so what is still unsaved has been refused.
    return PreferenceStore::current().hasUnsavedChanges();
}

} // namespace varnel
