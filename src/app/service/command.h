#pragma once

#include "app/service/addresses.h"
#include "platform/net/http.h"

namespace varnel {

/// The text of a reply page from its first marker to the next "<"; nothing without a marker.
std::optional<QString> payloadOf(const QByteArray& page);

/// What came of a command.
struct Answer {
    enum class Kind { Payload, Refused, NoConnection };

    Kind kind = Kind::NoConnection;
    QString payload;
    QString error; ///< Safe to log; empty with a payload.
    /// The service was not reached at all, as opposed to answering badly.
    bool isNetworkError = false;

    static Answer from(const HttpReply& reply);

    /// There is a payload, though perhaps an empty one.
    explicit operator bool() const { return kind == Kind::Payload; }
    /// The service answered "400 Bad Request".
    bool isRefusal() const { return kind == Kind::Refused; }
};

/// One request to the school's web service, sent once and never repeated.
///
///     const Answer answer = co_await Command("pega_avatar").with("id_aluno", id).send();
class Command {
public:
    explicit Command(const QString& name, const QString& commandAddress = addresses::command())
        : address_(commandAddress + name) {}

    /// Escapes the value, so that no character of it can end it or add a parameter.
    Command& with(const QString& parameter, const QString& value);
    Command& with(const QString& parameter, int value);
    /// For a text of the app's own that is escaped already, such as "Pallomar%201".
    Command& withEscaped(const QString& parameter, const QString& value);

    /// It may hold a password: never log it.
    const QString& address() const { return address_; }
    Task<Answer> send() const;

private:
    QString address_;
};

} // namespace varnel
