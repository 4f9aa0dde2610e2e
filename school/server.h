#pragma once

#include <QString>

#include <memory>

class QHttpServer;

namespace varnel::school {

class School;
struct Identity;

/// Puts a school on the loopback interface over HTTPS.
class Server {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    Server(School& school, const Identity& identity, quint16 port);
    ~Server();

    QString rootAddress() const;

private:
    std::unique_ptr<QHttpServer> http;
};

} // namespace varnel::school
