/*
 * Looks up what the local school has stored, one prepared query at a time on its SQLite file. Both
 * lookups share a helper that throws a DriverError when the file cannot be opened or queried, so a
 * row that is absent is never confused with records that cannot be read.
 */
#include "stress/school_records.h"

#include "driver/driver.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace varnel::school_records {
namespace {

constexpr auto connectionName = "school records";

/// The first column of the first row, or nothing.
QVariant valueOf(const LocalSchool& school, const QString& statement, const QVariantList& values) {
    // Adding a connection under a name in use would replace the old one, so later calls take up
    // the first.
    QSqlDatabase database = QSqlDatabase::contains(connectionName)
                                ? QSqlDatabase::database(connectionName)
                                : QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(school.folder() + "/school.sqlite");
    if (!database.isOpen() && !database.open())
        throw DriverError("The school's records cannot be read: " + database.lastError().text());
    QSqlQuery query(database);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DriverError("The school's records cannot be read: " + query.lastError().text());
    // A query stands before its first row until next() is called.
    return query.next() ? query.value(0) : QVariant();
}

} // namespace

QByteArray recording(const LocalSchool& school, const QString& name) {
    return valueOf(school, "SELECT wav FROM recordings WHERE name = ?", {name}).toByteArray();
}

bool hasReport(const LocalSchool& school, const QString& pupilId,
               const progress::ReportRecord& game) {
    const QString statement = "SELECT count(*) FROM report_lines "
                              "WHERE user = ? AND started = ? AND ended = ? AND score = ?";
    // count(*) yields a row even when nothing matches.
    return valueOf(school, statement, {pupilId, game.start, game.end, game.score + '%'}).toInt() >
           0;
}

} // namespace varnel::school_records
