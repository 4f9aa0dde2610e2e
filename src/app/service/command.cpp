/*
 * Builds a request address piece by piece, sends it and sorts the reply into an Answer. A Command
 * only gathers text until send() hands its address to ask(), which waits for the reply.
 * Answer::from() then takes the payload out with payloadOf().
 */
#include "app/service/command.h"

namespace varnel {
namespace {

constexpr QByteArrayView payloadMarker = "\"Label1\">";

// Takes the address by value: the coroutine then holds its own copy and needs no living Command.
Task<Answer> ask(QString address) {
    const HttpReply reply = co_await http::get(address);
    co_return Answer::from(reply);
}

} // namespace

std::optional<QString> payloadOf(const QByteArray& page) {
    const qsizetype marker = page.indexOf(payloadMarker);
    if (marker < 0)
        return std::nullopt;
    const QByteArrayView rest = QByteArrayView(page).sliced(marker + payloadMarker.size());
    const qsizetype end = rest.indexOf('<');
    return QString::fromUtf8(end < 0 ? rest : rest.first(end));
}

Answer Answer::from(const HttpReply& reply) {
    if (!reply.ok()) {
        const bool isRefused = reply.error.contains("400 Bad Request");
        return {isRefused ? Kind::Refused : Kind::NoConnection,
                {},
                reply.error,
                reply.isNetworkError()};
    }
    if (const auto payload = payloadOf(reply.body))
        return {Kind::Payload, *payload, {}};
    // A page that arrived without the marker counts as no connection too, but isNetworkError stays
    // false.
    return {Kind::NoConnection, {}, "The reply holds no payload"};
}

Command& Command::with(const QString& parameter, const QString& value) {
    return withEscaped(parameter, http::escape(value));
}

Command& Command::with(const QString& parameter, int value) {
    return withEscaped(parameter, QString::number(value));
}

Command& Command::withEscaped(const QString& parameter, const QString& value) {
    address_ += '&' + parameter + '=' + value;
    return *this;
}

Task<Answer> Command::send() const {
    return ask(address_);
}

} // namespace varnel
