#pragma once

#include "platform/time/routine.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace varnel {

struct HttpRequest {
    QString address;
    std::optional<QByteArray> form; ///< The body of a POST.
};

struct HttpReply {
    int status = 0; ///< 0 when no whole reply came.
    /// Empty on success; else the status line ("400 Bad Request") or the kind of failure. It never
    /// holds the address, which may carry a password.
    QString error;
    QByteArray body;

    bool ok() const { return error.isEmpty(); }
    /// The server was not reached or broke off, as opposed to answering with an error status.
    bool isNetworkError() const { return status == 0; }

    static HttpReply withStatus(int status, const QByteArray& body = {});
    static HttpReply failure(const QString& kind);
};

/// A request that has been sent reaches the server even when its routine ends first.
namespace http {

using Form = QList<std::pair<QString, QString>>;

/// Makes any text safe as one query value or path segment.
QString escape(const QString& value);

/// The values in `address` must be escaped already.
Task<HttpReply> get(QString address);
Task<HttpReply> post(const QString& address, const Form& fields);

} // namespace http
} // namespace varnel
