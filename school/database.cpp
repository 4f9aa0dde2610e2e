/*
 * Statements are prepared, bound and run in one place, which turns a driver error into an
 * exception; the public calls differ in what they take from the finished query. Each object
 * registers its own connection under a random name, sets it up before use and unregisters it at
 * the end.
 */
#include "school/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <stdexcept>

namespace varnel::school {
namespace {

[[noreturn]] void fail(const QSqlDatabase& connection, const QSqlError& error) {
    throw std::runtime_error((connection.databaseName() + ": " + error.text()).toStdString());
}

/// The driver would store a null QString as NULL; here it is just an empty text.
QVariant bindable(const QVariant& value) {
    // Only text is touched: a QVariant() without a value still goes in as NULL.
    const bool isNullText = value.typeId() == QMetaType::QString && value.toString().isNull();
    return isNullText ? QVariant(QString("")) : value;
}

} // namespace

Database::Database(const QString& path)
    : connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    connection.setDatabaseName(path);
    try {
        if (!connection.open())
            fail(connection, connection.lastError());
        // With a write-ahead log a commit survives a kill without waiting for the disk.
        runScript(
            "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = 1");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the registered connection must be
        // removed here.
        close();
        throw;
    }
}

Database::~Database() {
    close();
}

void Database::close() {
    // Qt wants no QSqlDatabase object left holding a connection when it is removed, and the name
    // cannot be read once the member is cleared.
    const QString name = connection.connectionName();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery Database::execute(const char* sql, const QVariantList& values) {
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromUtf8(sql)))
        fail(connection, query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(bindable(value));
    if (!query.exec())
        fail(connection, query.lastError());
    return query;
}

int Database::run(const char* sql, const QVariantList& values) {
    return execute(sql, values).numRowsAffected();
}

void Database::runScript(const QByteArray& script) {
    // The split knows nothing of quotes or triggers, so a ";" may stand only between statements.
    for (const QByteArray& statement : script.split(';'))
        if (!statement.trimmed().isEmpty())
            run(statement.constData());
}

Rows Database::rows(const char* sql, const QVariantList& values) {
    QSqlQuery query = execute(sql, values);
    const int columns = query.record().count();
    Rows found;
    while (query.next()) {
        Row& row = found.emplaceBack();
        for (int column = 0; column < columns; ++column)
            row << query.value(column).toString();
    }
    return found;
}

Row Database::row(const char* sql, const QVariantList& values) {
    return rows(sql, values).value(0);
}

QVariant Database::value(const char* sql, const QVariantList& values) {
    QSqlQuery query = execute(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

void Database::transact(const std::function<void()>& work) {
    // Transactions do not nest: SQLite refuses a BEGIN inside another, so `work` must not call
    // transact itself.
    run("BEGIN");
    try {
        work();
        // Inside the try, so that a failed commit is rolled back too and the connection is ready
        // for the next BEGIN.
        run("COMMIT");
    } catch (...) {
        connection.rollback();
        throw;
    }
}

} // namespace varnel::school
