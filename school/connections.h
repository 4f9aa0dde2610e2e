#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

#include <chrono>

class QSslSocket;
class QTimer;

namespace varnel::school {

/// Accepts connections and hands each on to the HTTP server once its TLS handshake is done. Until
/// then a connection is the listener's own: one that closes, fails or stalls is dropped, and none
/// counts towards the connections waiting to be taken, so no burst of them can stop the listener.
class TlsListener : public QTcpServer {
public:
    TlsListener(QSslConfiguration tls, std::chrono::milliseconds handshakeTimeout,
                qint64 largestRequestBytes);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void handOn(QSslSocket& socket);

    const QSslConfiguration tls;
    const std::chrono::milliseconds handshakeTimeout;
    const qint64 largestRequestBytes;
};

/// Counts the bytes that a connection sends towards its current request. Once they pass the
/// limit, the request is answered 413 before the HTTP server has the whole of it. Whatever else
/// arrives is thrown away, and the connection closes when the client has stopped sending: closed
/// any sooner, it would be reset under a client still sending, and the answer lost.
class RequestMeter : public QObject {
public:
    RequestMeter(QTcpSocket& socket, qint64 largestRequestBytes);

    /// The HTTP server has read a whole request: the count starts again for the next one.
    static void restart(QTcpSocket& socket);

private:
    void count();
    void refuse();

    QTcpSocket& socket;
    const qint64 largestRequestBytes;
    qint64 receivedBytes = 0;
    bool isRefused = false;
    QTimer* silence = nullptr;
};

} // namespace varnel::school
