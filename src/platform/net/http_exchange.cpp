#include "platform/net/http_exchange.h"

#include <QMetaEnum>
#include <QSslSocket>

#include <cctype>
#include <string_view>

namespace varnel {
namespace {

/// A connection on which nothing moves for this long is dead; a slow download never is.
constexpr std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
/// Redirects within the service's own origin that a request follows before it gives up.
constexpr int maxRedirects = 5;
constexpr quint16 httpsPort = 443;
constexpr quint16 httpPort = 80;

bool isSecure(const QUrl& address) {
    return address.scheme().compare("https", Qt::CaseInsensitive) == 0;
}

quint16 portOf(const QUrl& address) {
    return static_cast<quint16>(address.port(isSecure(address) ? httpsPort : httpPort));
}

bool isSameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

bool maySeeInRequestLine(char byte) {
    static constexpr std::string_view allowed = "/?&=%:@!$'()*+,;~-._";
    return std::isalnum(static_cast<unsigned char>(byte)) || allowed.find(byte) != allowed.npos;
}

/// The path and query as the caller wrote them, escaped already. Only bytes that may not stand in
/// a request line are escaped here, so that no value is escaped twice and no text can end the line.
QByteArray targetOf(const QString& address) {
    const qsizetype authority = address.indexOf("://");
    const qsizetype slash = address.indexOf('/', authority < 0 ? 0 : authority + 3);
    QString target = slash < 0 ? QString("/") : address.sliced(slash);
    if (const qsizetype fragment = target.indexOf('#'); fragment >= 0)
        target.truncate(fragment);
    QByteArray line;
    for (const char byte : target.toUtf8()) {
        if (maySeeInRequestLine(byte))
            line += byte;
        else
            line += '%' + QByteArray::number(static_cast<unsigned char>(byte), 16)
                              .rightJustified(2, '0')
                              .toUpper();
    }
    return line;
}

QByteArray hostHeaderOf(const QUrl& address) {
    const QByteArray host = QUrl::toAce(address.host());
    const bool isDefaultPort =
        address.port() < 0 || portOf(address) == (isSecure(address) ? httpsPort : httpPort);
    return isDefaultPort ? host : host + ':' + QByteArray::number(portOf(address));
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

HttpExchange::HttpExchange(HttpRequest request, QSslConfiguration tls, Deliver deliver,
                           QObject* owner)
    : QObject(owner), request_(std::move(request)), tls_(std::move(tls)),
      deliver_(std::move(deliver)), reader_(request_.limits.maxReplyBytes) {
    silence_.setSingleShot(true);
    deadline_.setSingleShot(true);
    connect(&silence_, &QTimer::timeout, this,
            [this] { end(HttpReply::failure("The service went silent")); });
    connect(&deadline_, &QTimer::timeout, this,
            [this] { end(HttpReply::failure("The reply took too long")); });
    deadline_.start(request_.limits.wholeTime);
    open(request_.address);
}

HttpExchange::~HttpExchange() = default;

void HttpExchange::open(const QString& address) {
    target_ = targetOf(address);
    address_ = QUrl(address);
    asked_.append(address_.adjusted(QUrl::RemoveFragment));
    reader_ = http::ReplyReader(request_.limits.maxReplyBytes);
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    socket_ = new QSslSocket(this);
    const bool isWeb =
        isSecure(address_) || address_.scheme().compare("http", Qt::CaseInsensitive) == 0;
    if (!address_.isValid() || address_.host().isEmpty() || !isWeb) {
        // Delivered from the event loop, as every other outcome is.
        QTimer::singleShot(0, this,
                           [this] { end(HttpReply::failure("The address is not valid")); });
        return;
    }
    connect(socket_, &QSslSocket::readyRead, this, &HttpExchange::readReply);
    connect(socket_, &QSslSocket::bytesWritten, this, [this] { silence_.start(silenceLimit); });
    connect(socket_, &QSslSocket::disconnected, this, &HttpExchange::onConnectionClosed);
    connect(socket_, &QSslSocket::errorOccurred, this, &HttpExchange::onSocketError);
    silence_.start(silenceLimit);
    if (isSecure(address_)) {
        socket_->setSslConfiguration(tls_);
        socket_->setPeerVerifyName(address_.host());
        connect(socket_, &QSslSocket::encrypted, this, &HttpExchange::sendRequest);
        socket_->connectToHostEncrypted(address_.host(), portOf(address_));
    } else {
        connect(socket_, &QSslSocket::connected, this, &HttpExchange::sendRequest);
        socket_->connectToHost(address_.host(), portOf(address_));
    }
}

void HttpExchange::sendRequest() {
    const QByteArray method = request_.form ? "POST" : "GET";
    QByteArray head = method + ' ' + target_ + " HTTP/1.1\r\nHost: " + hostHeaderOf(address_) +
                      "\r\nConnection: close\r\nAccept: */*\r\nUser-Agent: Varnel\r\n";
    if (request_.form)
        head += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                QByteArray::number(request_.form->size()) + "\r\n";
    socket_->write(head + "\r\n");
    if (request_.form)
        socket_->write(*request_.form);
}

void HttpExchange::readReply() {
    silence_.start(silenceLimit);
    if (reader_.feed(socket_->readAll()) != http::ReplyReader::State::Reading)
        onReplyRead();
}

void HttpExchange::onConnectionClosed() {
    if (hasEnded_ || reader_.state() != http::ReplyReader::State::Reading)
        return;
    reader_.feed(socket_->readAll());
    reader_.close();
    onReplyRead();
}

void HttpExchange::onSocketError() {
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError)
        return onConnectionClosed();
    if (hasEnded_ || reader_.state() != http::ReplyReader::State::Reading)
        return;
    end(HttpReply::failure(
        QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(socket_->error())));
}

void HttpExchange::onReplyRead() {
    if (reader_.state() == http::ReplyReader::State::Failed)
        return end(HttpReply::failure(reader_.failure()));
    if (isRedirect(reader_.status()) && followRedirect())
        return;
    end(HttpReply::withStatus(reader_.status(), reader_.takeBody()));
}

/// Only within the service's own scheme, host and port: an address that carries a password must
/// never be sent on to another host. Never back to an address already asked, which a redirect
/// without a place to go would also mean: the request would reach the service a second time. A
/// redirect that is not followed reaches the caller as it came, and a command finds no payload in
/// it.
bool HttpExchange::followRedirect() {
    const QByteArray location = reader_.header("Location");
    const QUrl next = address_.resolved(QUrl(QString::fromUtf8(location)));
    if (asked_.size() > maxRedirects || location.isEmpty() || !next.isValid() ||
        !isSameOrigin(next, address_) || asked_.contains(next.adjusted(QUrl::RemoveFragment)))
        return false;
    const int status = reader_.status();
    if (status != 307 && status != 308)
        request_.form.reset(); // As every client does, the others turn a post into a fetch.
    open(next.toString(QUrl::FullyEncoded));
    return true;
}

void HttpExchange::end(HttpReply reply) {
    if (hasEnded_)
        return;
    hasEnded_ = true;
    silence_.stop();
    deadline_.stop();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
    deleteLater();
    deliver_(std::move(reply));
}

} // namespace varnel
