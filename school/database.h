#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlQuery;

namespace varnel::school {

/// Replies are text, so rows are read as text.
using Row = QStringList;
using Rows = QList<Row>;

/// One SQLite file. Statements are C strings and values are bound to their "?" marks, so no text
/// of a request can become SQL. Every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const QString& path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Returns the number of rows changed.
    int run(const char* sql, const QVariantList& values = {});
    /// Runs statements that are separated by ";".
    void runScript(const QByteArray& script);

    Rows rows(const char* sql, const QVariantList& values = {});
    /// The first row; empty when there is none.
    Row row(const char* sql, const QVariantList& values = {});
    /// The first column of the first row; invalid when there is none.
    QVariant value(const char* sql, const QVariantList& values = {});

    /// Keeps all that `work` changes, or nothing if it throws.
    void transact(const std::function<void()>& work);

private:
    QSqlQuery execute(const char* sql, const QVariantList& values);
    void close();

    QSqlDatabase connection;
};

} // namespace varnel::school
