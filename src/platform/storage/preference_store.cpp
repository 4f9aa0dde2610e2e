#include "platform/storage/preference_store.h"

#include "platform/log.h"
#include "platform/storage/prefs.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace varnel {
namespace {

constexpr auto connectionName = "preferences";

/// Only damage is a reason to give up the file: a locked or full disk is not.
bool meansDamage(const QSqlError& error) {
    constexpr int corrupt = 11;
    constexpr int notADatabase = 26;
    const int primaryCode = error.nativeErrorCode().toInt() & 0xff;
    return primaryCode == corrupt || primaryCode == notADatabase;
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

} // namespace

PreferenceStore::PreferenceStore(const QString& file)
    : database_(QSqlDatabase::addDatabase("QSQLITE", connectionName)) {
    QDir().mkpath(QFileInfo(file).path());
    database_.setDatabaseName(file);
    Opened opened = open();
    if (opened == Opened::Damaged) {
        setAside(file);
        opened = open();
    }
    if (opened != Opened::Yes)
        logWarning("The preferences cannot be stored in " + file);
}

PreferenceStore::~PreferenceStore() {
    database_ = {};
    QSqlDatabase::removeDatabase(connectionName);
}

PreferenceStore::Opened PreferenceStore::open() {
    if (!database_.open())
        return Opened::Unavailable;
    QSqlQuery query(database_);
    const bool isRead =
        query.exec("PRAGMA journal_mode = WAL") && query.exec("PRAGMA synchronous = NORMAL") &&
        query.exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)") &&
        query.exec("SELECT key, value FROM preferences");
    while (isRead && query.next()) {
        const QVariant stored = query.value(1);
        values_.insert(query.value(0).toString(), isText(stored) ? stored : stored.toInt());
    }
    if (meansDamage(query.lastError()))
        return Opened::Damaged;
    return isRead ? Opened::Yes : Opened::Unavailable;
}

void PreferenceStore::setAside(const QString& file) {
    database_.close();
    values_.clear();
    const QString aside = file + ".damaged";
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::remove(aside + suffix);
        QFile::rename(file + suffix, aside + suffix);
    }
    logWarning("The preferences were damaged and have been set aside as " + aside);
}

void PreferenceStore::set(const QString& key, const QVariant& value) {
    const QVariant before = values_.value(key);
    if (before.typeId() == value.typeId() && before == value)
        return;
    values_.insert(key, value);
    write("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

void PreferenceStore::remove(const QString& key) {
    if (values_.remove(key))
        write("DELETE FROM preferences WHERE key = ?", {key});
}

void PreferenceStore::removeAll() {
    values_.clear();
    write("DELETE FROM preferences", {});
}

void PreferenceStore::write(const QString& statement, const QVariantList& values) {
    if (!database_.isOpen())
        return;
    QSqlQuery query(database_);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        logWarning("A preference was not stored: " + query.lastError().text());
}

QVariant prefs::value(const QString& key) {
    return PreferenceStore::current().value(key);
}

QString prefs::getString(const QString& key, const QString& fallback) {
    const QVariant value = prefs::value(key);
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

} // namespace varnel
