/*
 * Opens the preferences database over a connection of its own, to read what is stored and to hold
 * the write lock against the app.
 */
#include "support/preferences_file.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace varnel {
namespace {
// One object at a time: addDatabase() replaces a connection whose name is in use.
constexpr auto connectionName = "another program";
}

PreferencesFile::PreferencesFile(const QString& dataFolder)
    : database_(QSqlDatabase::addDatabase("QSQLITE", connectionName)) {
    database_.setDatabaseName(dataFolder + "/preferences.sqlite");
    EXPECT_TRUE(database_.open());
}

PreferencesFile::~PreferencesFile() {
    letGo();
    // removeDatabase() needs the connection out of use, so the member lets go of it first.
    database_ = {};
    QSqlDatabase::removeDatabase(connectionName);
}

void PreferencesFile::lock() {
    // BEGIN IMMEDIATE takes the write lock at once rather than at the first write.
    isLocked_ = QSqlQuery(database_).exec("BEGIN IMMEDIATE");
    EXPECT_TRUE(isLocked_) << "The preferences could not be locked";
}

void PreferencesFile::letGo() {
    // Clearing the flag here makes a repeated call, such as the destructor's, do nothing.
    if (std::exchange(isLocked_, false))
        QSqlQuery(database_).exec("ROLLBACK");
}

QVariant PreferencesFile::stored(const QString& key) const {
    QSqlQuery query(database_);
    query.prepare("SELECT value FROM preferences WHERE key = ?");
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

QStringList PreferencesFile::keys() const {
    QSqlQuery query(database_);
    QStringList keys;
    for (query.exec("SELECT key FROM preferences ORDER BY key"); query.next();)
        keys.append(query.value(0).toString());
    return keys;
}

} // namespace varnel
