#include "platform/net/http_client.h"

#include "platform/settings.h"

#include <QFile>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace varnel {
namespace {

/// A connection on which nothing moves for this long is dead; a slow download never is.
constexpr int silenceLimitMilliseconds = 30'000;
constexpr int firstErrorStatus = 400;

QString statusLine(int status) {
    static const QHash<int, QString> reasons{
        {400, "Bad Request"}, {401, "Unauthorized"},          {403, "Forbidden"},
        {404, "Not Found"},   {500, "Internal Server Error"}, {503, "Service Unavailable"},
    };
    return QString("HTTP/1.1 %1 %2").arg(status).arg(reasons.value(status, "Error"));
}

HttpReply outcomeOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= firstErrorStatus || reply.error() == QNetworkReply::NoError)
        return HttpReply::withStatus(status, reply.readAll());
    return HttpReply::failure(
        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
}

Task<HttpReply> exchange(QString address, std::optional<QByteArray> form) {
    const HttpRequest request{address, form};
    const auto reply = std::make_shared<std::optional<HttpReply>>();
    HttpClient::current().transport(request, [reply](HttpReply came) { *reply = std::move(came); });
    while (!*reply)
        co_await nextFrame();
    co_return std::move(**reply);
}

} // namespace

HttpReply HttpReply::withStatus(int status, const QByteArray& body) {
    return {status, status >= firstErrorStatus ? statusLine(status) : QString(), body};
}

HttpReply HttpReply::failure(const QString& kind) {
    return {0, "Network failure: " + kind, {}};
}

HttpClient::HttpClient() : transport(std::bind_front(&HttpClient::transmit, this)) {}

HttpClient::~HttpClient() = default;

/// Loading the TLS library and the certificates would hold up the first frame.
void HttpClient::connectOnFirstUse() {
    if (manager_)
        return;
    manager_ = std::make_unique<QNetworkAccessManager>();
    manager_->setTransferTimeout(silenceLimitMilliseconds);
    tls_ = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
    if (QFile extra(settings().extraCertificate); extra.exists() && extra.open(QFile::ReadOnly))
        tls_->addCaCertificates(QSslCertificate::fromDevice(&extra));
}

void HttpClient::transmit(const HttpRequest& request, Deliver deliver) {
    connectOnFirstUse();
    QNetworkRequest outgoing{QUrl(request.address)};
    outgoing.setSslConfiguration(*tls_);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (request.form)
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");

    QNetworkReply* reply =
        request.form ? manager_->post(outgoing, *request.form) : manager_->get(outgoing);
    ++sent_;
    ++outstanding_;
    QObject::connect(reply, &QNetworkReply::finished, reply, [=, this] {
        --outstanding_;
        reply->deleteLater();
        deliver(outcomeOf(*reply));
    });
}

QString http::escape(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

Task<HttpReply> http::get(QString address) {
    return exchange(std::move(address), std::nullopt);
}

Task<HttpReply> http::post(const QString& address, const Form& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return exchange(address, pairs.join('&'));
}

} // namespace varnel
