#pragma once

#include "platform/time/routine.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace varnel {

/// How large a reply may be and how long a request may take. A reply beyond them is a failed
/// request, whatever the server does: a service that drips or floods costs the pupil nothing.
struct HttpLimits {
    static constexpr qint64 mebibyte = 1024 * 1024;

    qint64 maxReplyBytes;
    /// From the request's start to the last byte of its reply, all redirects included.
    std::chrono::milliseconds wholeTime;

    /// A command's reply page, as most commands answer in a few kB. Ten seconds, so that a
    /// screen that waits on up to four of them in a row never keeps its cover up for 45 s.
    static constexpr HttpLimits command() { return {8 * mebibyte, std::chrono::seconds(10)}; }
    /// A Lab take going to the school, a few MB of base64 that a slow connection takes a while to
    /// carry. Nothing waits on it under a cover.
    static constexpr HttpLimits take() { return {16 * mebibyte, std::chrono::minutes(2)}; }
    /// A sound that the pupil waits for with the Lab's buttons locked: a reference sentence, or his
    /// own take coming back. Short enough that the wait for a take still on its way and for the
    /// take itself stays under 45 s.
    static constexpr HttpLimits heardNow() {
        return {take().maxReplyBytes, std::chrono::seconds(20)};
    }
    /// A track, a video or a picture.
    static constexpr HttpLimits media() { return {256 * mebibyte, std::chrono::minutes(10)}; }
};

struct HttpRequest {
    QString address;
    std::optional<QByteArray> form; ///< The body of a POST.
    HttpLimits limits = HttpLimits::command();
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
Task<HttpReply> get(QString address, HttpLimits limits = HttpLimits::command());
/// A file of the school's media, which may be large and slow to come.
Task<HttpReply> download(QString address);
Task<HttpReply> post(const QString& address, const Form& fields);

} // namespace http
} // namespace varnel
