#pragma once

#include <QString>

#include <chrono>
#include <memory>

class QAbstractHttpServer;

namespace varnel::school {

class School;
struct Identity;

/// A handshake on loopback takes milliseconds; one that takes longer has stalled.
constexpr std::chrono::milliseconds longestHandshake = std::chrono::seconds(5);

/// Puts a school on the loopback interface over HTTPS.
class Server {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    Server(School& school, const Identity& identity, quint16 port,
           std::chrono::milliseconds handshakeTimeout = longestHandshake);
    ~Server();

    QString rootAddress() const;

private:
    std::unique_ptr<QAbstractHttpServer> http;
};

} // namespace varnel::school
