#pragma once

#include "platform/net/http.h"
#include "platform/net/reply_reader.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

class QSslSocket;

namespace varnel {

/// One request on a connection of its own that carries nothing else and is closed after the
/// reply. A connection that breaks is a failed request: nothing is ever sent a second time, which
/// a shared connection cannot promise when the server drops it while a request is on the way.
class HttpExchange : public QObject {
public:
    using Deliver = std::function<void(HttpReply)>;

    /// Starts at once; `deliver` is called exactly once, later, from the event loop.
    HttpExchange(HttpRequest request, QSslConfiguration tls, Deliver deliver, QObject* owner);
    ~HttpExchange() override;

private:
    /// `address` is taken as written: its values are escaped already.
    void open(const QString& address);
    void sendRequest();
    void readReply();
    void onConnectionClosed();
    void onSocketError();
    void onReplyRead();
    bool followRedirect();
    void end(HttpReply reply);

    HttpRequest request_;
    QSslConfiguration tls_;
    Deliver deliver_;
    QUrl address_;
    QByteArray target_; ///< The path and query of the request line.
    QSslSocket* socket_ = nullptr;
    http::ReplyReader reader_;
    QTimer silence_;
    QTimer deadline_;
    QList<QUrl> asked_; ///< The addresses requested so far, redirects included.
    bool hasEnded_ = false;
};

} // namespace varnel
