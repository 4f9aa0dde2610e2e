#include "school/connections.h"

#include <QSslSocket>
#include <QTimer>

#include <unistd.h>

namespace varnel::school {
namespace {

/// How long a refused client may be silent before its connection closes.
constexpr std::chrono::milliseconds silenceBeforeClosing = std::chrono::seconds(1);

QByteArray tooLargeReply() {
    const QByteArray text = "The request is larger than any the app sends.";
    return "HTTP/1.1 413 Content Too Large\r\n"
           "Content-Type: text/plain; charset=utf-8\r\n"
           "Content-Length: " +
           QByteArray::number(text.size()) +
           "\r\n"
           "Connection: close\r\n"
           "\r\n" +
           text;
}

} // namespace

TlsListener::TlsListener(QSslConfiguration tls, std::chrono::milliseconds handshakeTimeout,
                         qint64 largestRequestBytes)
    : tls(std::move(tls)), handshakeTimeout(handshakeTimeout),
      largestRequestBytes(largestRequestBytes) {}

void TlsListener::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(static_cast<int>(descriptor));
        delete socket;
        return;
    }
    socket->setSslConfiguration(tls);
    // Without this, the tail of a reply waits some 40 ms for the client's delayed acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    // Whatever ends the handshake early drops the socket; these connections go with `handshake`.
    auto* handshake = new QObject(socket);
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    QTimer::singleShot(handshakeTimeout, handshake, drop);
    connect(socket, &QAbstractSocket::disconnected, handshake, drop);
    connect(socket, &QAbstractSocket::errorOccurred, handshake, drop);
    connect(socket, &QSslSocket::encrypted, this, [this, socket, handshake] {
        delete handshake;
        handOn(*socket);
    });
    socket->startServerEncryption();
}

void TlsListener::handOn(QSslSocket& socket) {
    new RequestMeter(socket, largestRequestBytes);
    addPendingConnection(&socket);
}

RequestMeter::RequestMeter(QTcpSocket& socket, qint64 largestRequestBytes)
    : QObject(&socket), socket(socket), largestRequestBytes(largestRequestBytes) {
    // Connected before the HTTP server's reader, so that each piece is counted before it is taken.
    connect(&socket, &QIODevice::readyRead, this, &RequestMeter::count);
}

void RequestMeter::restart(QTcpSocket& socket) {
    for (QObject* child : socket.children())
        if (auto* meter = dynamic_cast<RequestMeter*>(child))
            meter->receivedBytes = 0;
}

void RequestMeter::count() {
    if (!isRefused) {
        receivedBytes += socket.bytesAvailable();
        if (receivedBytes <= largestRequestBytes)
            return;
        refuse();
    }
    socket.skip(socket.bytesAvailable());
    silence->start(silenceBeforeClosing);
}

void RequestMeter::refuse() {
    isRefused = true;
    socket.write(tooLargeReply());
    silence = new QTimer(this);
    silence->setSingleShot(true);
    connect(silence, &QTimer::timeout, &socket, &QAbstractSocket::disconnectFromHost);
}

} // namespace varnel::school
