#include "school/server.h"

#include "school/certificate.h"
#include "school/connections.h"
#include "school/files.h"
#include "school/payload.h"
#include "school/school.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace varnel::school {
namespace {

using Status = QHttpServerResponder::StatusCode;

const QString applicationFolder = "/orvovarnelnew/";
const QString commandPage = applicationFolder + "ws/executa.aspx";
const QByteArray htmlType = "text/html; charset=utf-8";
const QByteArray textType = "text/plain; charset=utf-8";

// The largest request the app sends is the upload of a Lab take. The Lab's longest item, 31 words,
// allows 25 s: 2.2 MB of 16-bit mono WAV at 44.1 kHz (2.4 MB at 48 kHz), 2.9 MB (3.2 MB) in base64,
// and 8.8 MB (9.6 MB) in a form at worst, where every character of it is percent-encoded.
constexpr qint64 largestRequestBytes = 10'000'000;

struct Reply {
    Status status;
    QByteArray type;
    QByteArray body;
};

QByteArray mediaType(const QFileInfo& file) {
    static const QHash<QString, QByteArray> types{{"mp3", "audio/mpeg"}, {"wav", "audio/wav"},
                                                  {"mp4", "video/mp4"},  {"png", "image/png"},
                                                  {"jpg", "image/jpeg"}, {"txt", textType}};
    return types.value(file.suffix().toLower(), "application/octet-stream");
}

Reply runCommand(School& school, const QHttpServerRequest& request) {
    const QByteArray query = request.url().query(QUrl::FullyEncoded).toLatin1();
    try {
        const Request parameters(request.body() + '&' + query);
        return {Status::Ok, htmlType, replyPage(school.execute(parameters))};
    } catch (const BadRequest& refusal) {
        return {Status::BadRequest, textType, refusal.what()};
    } catch (const std::exception& failure) {
        qWarning("varnel-school: %s", failure.what());
        return {Status::InternalServerError, textType, "The school could not run the command."};
    }
}

Reply answer(School& school, const QHttpServerRequest& request) {
    const QString path = request.url().path();
    if (path == commandPage)
        return runCommand(school, request);
    if (path == "/" || path == applicationFolder || path + '/' == applicationFolder)
        return {Status::Ok, htmlType, readFile(":/school/portal.html")};
    if (path.startsWith(applicationFolder)) {
        const QFileInfo file = school.media.find(path.sliced(applicationFolder.size()));
        if (file.isFile() && file.isReadable())
            return {Status::Ok, mediaType(file), readFile(file.filePath())};
    }
    return {Status::NotFound, textType, "Not found."};
}

/// Answers every request itself, and tells each connection's meter where a request ends.
class SchoolHttp final : public QAbstractHttpServer {
public:
    explicit SchoolHttp(School& school) : school(school) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        RequestMeter::restart(*socket);
        const Reply reply = answer(school, request);
        makeResponder(request, socket).write(reply.body, reply.type, reply.status);
        return true;
    }

    /// Unused: every request is handled.
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        handleRequest(request, socket);
    }

private:
    School& school;
};

std::unique_ptr<TlsListener> listenOn(quint16 port, const Identity& identity,
                                      std::chrono::milliseconds handshakeTimeout) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity.certificate);
    tls.setPrivateKey(identity.key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // Clients show no certificate, and loading the system's authorities would slow the handshake.
    tls.setCaCertificates({});

    auto listener = std::make_unique<TlsListener>(tls, handshakeTimeout, largestRequestBytes);
    if (!listener->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("cannot listen on port %1: %2")
                                     .arg(port)
                                     .arg(listener->errorString())
                                     .toStdString());
    return listener;
}

} // namespace

Server::Server(School& school, const Identity& identity, quint16 port,
               std::chrono::milliseconds handshakeTimeout)
    : http(std::make_unique<SchoolHttp>(school)) {
    http->bind(listenOn(port, identity, handshakeTimeout).release());
}

Server::~Server() = default;

QString Server::rootAddress() const {
    // The address the listener is bound to, so that no name lookup stands between a client and the
    // school: a bare machine may have no hosts file to say what "localhost" is.
    return QString("https://127.0.0.1:%1").arg(http->serverPorts().first());
}

} // namespace varnel::school
