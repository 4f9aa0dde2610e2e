/*
 * Sends HTTP requests for routines and turns outcomes into HttpReply values. get(), download() and
 * post() differ only in limits and body: all go through exchange(), which hands the request to the
 * client's transport and waits frame by frame for the callback. By default the transport is
 * transmit(), which starts one HttpExchange per request and counts it until it delivers.
 */
#include "platform/net/http_client.h"

#include "platform/net/http_exchange.h"
#include "platform/settings.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace varnel {
namespace {

constexpr int firstErrorStatus = 400;

// 404 gives "HTTP/1.1 404 Not Found"; a status outside the table, such as 418, gives "HTTP/1.1 418
// Error".
QString statusLine(int status) {
    static const QHash<int, QString> reasons{
        {400, "Bad Request"}, {401, "Unauthorized"},          {403, "Forbidden"},
        {404, "Not Found"},   {500, "Internal Server Error"}, {503, "Service Unavailable"},
    };
    return QString("HTTP/1.1 %1 %2").arg(status).arg(reasons.value(status, "Error"));
}

Task<HttpReply> exchange(HttpRequest request) {
    // Shared with the callback, which may run after the routine and its frame are gone.
    const auto reply = std::make_shared<std::optional<HttpReply>>();
    HttpClient::current().transport(request, [reply](HttpReply came) { *reply = std::move(came); });
    while (!*reply)
        co_await nextFrame();
    co_return std::move(**reply);
}

} // namespace

// Statuses below 400 leave the error empty, so a redirect that was not followed, such as 302,
// counts as ok().
HttpReply HttpReply::withStatus(int status, const QByteArray& body) {
    return {status, status >= firstErrorStatus ? statusLine(status) : QString(), body};
}

HttpReply HttpReply::failure(const QString& kind) {
    return {0, "Network failure: " + kind, {}};
}

HttpClient::HttpClient()
    : transport(std::bind_front(&HttpClient::transmit, this)),
      exchanges_(std::make_unique<QObject>()) {}

HttpClient::~HttpClient() = default;

/// Loading the TLS library and the certificates would hold up the first frame.
const QSslConfiguration& HttpClient::tls() {
    // Built on the first request and kept, so the extra certificate is read once; if its file is
    // missing or cannot be opened, the default configuration stands.
    if (!tls_) {
        tls_ = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
        if (QFile extra(settings().extraCertificate); extra.exists() && extra.open(QFile::ReadOnly))
            tls_->addCaCertificates(QSslCertificate::fromDevice(&extra));
    }
    return *tls_;
}

void HttpClient::transmit(const HttpRequest& request, Deliver deliver) {
    ++sent_;
    ++outstanding_;
    // Owned by `exchanges_` until it deletes itself after delivering, so the captured `this`
    // outlives it.
    new HttpExchange(
        request, tls(),
        [this, deliver = std::move(deliver)](HttpReply reply) {
            // Counted down first, so that code run by `deliver` no longer sees this request as
            // outstanding.
            --outstanding_;
            deliver(std::move(reply));
        },
        exchanges_.get());
}

QString http::escape(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

Task<HttpReply> http::get(QString address, HttpLimits limits) {
    return exchange({std::move(address), std::nullopt, limits});
}

Task<HttpReply> http::download(QString address) {
    return get(std::move(address), HttpLimits::media());
}

Task<HttpReply> http::post(const QString& address, const Form& fields) {
    // Escaping keeps "&" and "=" inside a value from splitting it: a field "a" with "1&2" becomes
    // "a=1%262". With no fields the body is empty but still set, so the request remains a POST.
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return exchange({address, pairs.join('&'), HttpLimits::take()});
}

} // namespace varnel
