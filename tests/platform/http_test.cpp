/*
 * Tests the reading of HTTP replies from plain bytes, and the client against servers on the local
 * machine. exchange() sends a request and runs the app until the reply is there; meanwhile
 * TestServer collects the request, notes its first line and calls `respond`, which the tests
 * replace to play a different service. The server has no thread of its own, so it makes progress
 * only while events are processed. Tests that count requests let the wire settle first, or a late
 * repeat would go unseen.
 */
#include "support/journey.h"

#include "app/service/command.h"
#include "platform/net/http_client.h"
#include "platform/net/reply_reader.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace varnel {
namespace {

using http::ReplyReader;
using namespace std::chrono_literals;

/// A web server of the test's own over plain TCP. It reads each request whole, notes it, and
/// hands the connection to `respond`, which by default hangs up without a word.
class TestServer {
public:
    using Respond = std::function<void(QTcpSocket&)>;

    TestServer() {
        // No port is given, so the system picks a free one and root() asks for it. That lets two
        // servers run side by side in one test.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    }

    QString root() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QString address(const QString& command) const {
        return root() + "/orvovarnelnew/ws/executa.aspx?comando=" + command;
    }
    /// The request lines received so far, such as "GET /orvovarnelnew/... HTTP/1.1".
    const QStringList& received() const { return received_; }
    int copiesOf(const QString& command) const {
        // The command must end at "&" or at the space before "HTTP/1.1"; otherwise a longer
        // command that begins with the same letters would be counted too.
        return received_.filter(QRegularExpression("comando=" + command + "[& ]")).size();
    }

    Respond respond = [](QTcpSocket& socket) { socket.abort(); };

private:
    void accept() {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { read(*socket); });
            // Deletion is deferred because `respond` may abort the socket, which emits this signal
            // while read() is still working with it.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket& socket) {
        // TCP delivers a request in arbitrary pieces, so the bytes gather here per socket until
        // the head and the whole body are in. Answering sooner would cut off a large upload
        // midway.
        QByteArray& bytes = pending_[&socket];
        bytes += socket.readAll();
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QRegularExpression length("Content-Length: (\\d+)",
                                        QRegularExpression::CaseInsensitiveOption);
        const auto match = length.match(QString::fromLatin1(bytes.first(headEnd)));
        // Without a Content-Length, as in a GET, the request ends with its head.
        const qsizetype bodyBytes = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        if (bytes.size() < headEnd + 4 + bodyBytes)
            return;
        // Noted before `respond` runs, which lets a responder look at received().last() to see
        // what it is answering.
        received_.append(QString::fromLatin1(bytes.first(bytes.indexOf("\r\n"))));
        // `bytes` refers into this hash and is not valid after the removal, so the request line is
        // taken out first.
        pending_.remove(&socket);
        respond(socket);
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QStringList received_;
};

/// The reply as it came, after the app's frames ran until it did.
HttpReply exchange(Driver& app, const HttpRequest& request) {
    std::optional<HttpReply> reply;
    HttpClient::current().transmit(request, [&](HttpReply came) { reply = std::move(came); });
    app.waitUntil([&] { return reply.has_value(); }, 600);
    // Running out of time becomes a failed reply, so callers need no case of their own for it.
    return reply.value_or(HttpReply::failure("never answered"));
}

/// Runs the event loop for a while of real time, so that anything sent late would arrive.
void letTheWireSettle(std::chrono::milliseconds time = 300ms) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(ReplyReading, ReadsEveryFramingAndRefusesWhatIsBrokenOrTooLarge) {
    // `closes` tells whether the server hangs up after the last byte. That completes a reply
    // without a length but breaks one that still owes bytes.
    struct Case {
        const char* what;
        QByteArray reply;
        bool closes;
        ReplyReader::State state;
        QByteArray body;
    };
    const QByteArray head = "HTTP/1.1 200 OK\r\n";
    // In "chunks", the size line "3;x=1" carries an extension and "T: 1" is a trailer; neither may
    // reach the body, which is "abc" and "de" joined.
    const Case cases[] = {
        {"length", head + "Content-Length: 5\r\n\r\nhelloEXTRA", false, ReplyReader::State::Done,
         "hello"},
        {"chunks",
         head + "Transfer-Encoding: chunked\r\n\r\n3;x=1\r\nabc\r\n2\r\nde\r\n0\r\nT: 1\r\n\r\n",
         false, ReplyReader::State::Done, "abcde"},
        {"to the close", head + "\r\nall of it", true, ReplyReader::State::Done, "all of it"},
        {"continue first", "HTTP/1.1 100 Continue\r\n\r\n" + head + "Content-Length: 2\r\n\r\nok",
         false, ReplyReader::State::Done, "ok"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, ReplyReader::State::Done, ""},
        {"cut inside a length", head + "Content-Length: 9\r\n\r\nhalf", true,
         ReplyReader::State::Failed, ""},
        {"cut inside the head", "HTTP/1.1 200 OK\r\nContent-", true, ReplyReader::State::Failed,
         ""},
        {"nothing at all", "", true, ReplyReader::State::Failed, ""},
        {"not http", "SSH-2.0-x\r\n\r\n", false, ReplyReader::State::Failed, ""},
        {"a length too large", head + "Content-Length: 11\r\n\r\n", false,
         ReplyReader::State::Failed, ""},
        {"a body too large", head + "\r\n" + QByteArray(11, 'x'), false, ReplyReader::State::Failed,
         ""},
        {"chunks too large", head + "Transfer-Encoding: chunked\r\n\r\n8\r\n12345678\r\n8\r\n",
         false, ReplyReader::State::Failed, ""},
        {"a chunk longer than it says", head + "Transfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n",
         false, ReplyReader::State::Failed, ""},
        {"a length that is no number", head + "Content-Length: -3\r\n\r\n", false,
         ReplyReader::State::Failed, ""},
        {"endless headers", head + QByteArray(70'000, 'h'), false, ReplyReader::State::Failed, ""},
    };
    // Small enough for short cases to exceed: a declared length of 11 fails before any body
    // arrives, eleven bytes without a length fail as they come, and a second chunk of 8 fails at
    // its size line, since 8 + 8 is over 10.
    constexpr qint64 maxBody = 10;
    for (const Case& c : cases) {
        // Single bytes split every line and number, 7 cuts at shifting places, and one more than
        // the size feeds everything at once. The outcome must not depend on it.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), c.reply.size() + 1}) {
            ReplyReader reader(maxBody);
            for (qsizetype at = 0; at < c.reply.size(); at += piece)
                reader.feed(
                    QByteArrayView(c.reply).sliced(at, std::min(piece, c.reply.size() - at)));
            if (c.closes)
                reader.close();
            // Feeding does not stop at the end of the reply, so the bytes of "EXTRA" also show
            // that a finished reader stays finished.
            EXPECT_EQ(reader.state(), c.state) << c.what << " in pieces of " << piece;
            // A failed reply gives up no partial body: "half" of the promised nine bytes is not
            // handed out.
            EXPECT_EQ(reader.takeBody(), c.body) << c.what;
        }
    }
}

TEST_F(SceneTest, ARequestWhoseConnectionDropsGoesOutOnceAndFails) {
    TestServer server;
    const QStringList commands{"login",          "envia_email", "cadastra",
                               "grava_mensagem", "gravaDados",  "trabalho_aluno"};
    for (const QString& command : commands) {
        // These commands log in, send mail or store data. The server has read the request in full
        // before it hangs up, so sending it again could carry it out twice.
        const HttpReply reply = exchange(app, {server.address(command) + "&usuario=a&senha=b"});
        EXPECT_FALSE(reply.ok()) << qPrintable(command);
        EXPECT_TRUE(reply.isNetworkError()) << qPrintable(command);
    }
    // A Lab take of about four seconds, as the Lab posts it.
    const QByteArray take = "imageData=" + QByteArray(645'000, 'A');
    const HttpReply posted =
        exchange(app, {server.address("gravaAudio") + "&nome=x_1", take, HttpLimits::take()});
    EXPECT_FALSE(posted.ok());
    letTheWireSettle();

    for (const QString& command : commands + QStringList{"gravaAudio"})
        EXPECT_EQ(server.copiesOf(command), 1) << qPrintable(command);
    // Six commands and one take make seven requests; the total would also reveal one that the
    // counts by name miss.
    EXPECT_EQ(server.received().size(), commands.size() + 1);
}

TEST_F(SceneTest, RepliesBeyondTheirLimitsFail) {
    TestServer server;
    const QByteArray page = "<span id=\"Label1\">1</span>";
    server.respond = [&](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\n\r\n" + page);
        socket.disconnectFromHost();
    };
    EXPECT_EQ(exchange(app, {server.address("a")}).body, page);

    // The server leaves the connection open after the first million bytes, so the failure cannot
    // come from a hang-up.
    server.respond = [](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 60000000\r\n\r\n");
        socket.write(QByteArray(1'000'000, 'x'));
    };
    const HttpReply flood = exchange(app, {server.address("b")});
    EXPECT_FALSE(flood.ok()) << "A reply larger than any real one is a failure.";
    EXPECT_TRUE(flood.body.isEmpty());

    server.respond = [](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
        // As a child of the socket, the timer stops when the connection goes. Its steady bytes
        // keep the connection from ever falling idle.
        auto* drip = new QTimer(&socket);
        QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        drip->start(20ms);
    };
    // At one byte every 20 ms about twenty arrive in 400 ms, far below the size limit, so time is
    // what ends this request.
    const HttpLimits quick{1'000'000, 400ms};
    const HttpReply dripped = exchange(app, {server.address("c"), std::nullopt, quick});
    EXPECT_FALSE(dripped.ok()) << "A reply that drips ends at the request's whole time.";
}

TEST_F(SceneTest, RedirectsAreFollowedOnlyWithinTheServicesOwnOrigin) {
    TestServer service;
    TestServer elsewhere;
    elsewhere.respond = [](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    };
    const auto redirectTo = [](const QString& location) {
        // The location is captured by value because the responder is called after redirectTo has
        // returned.
        return [location](QTcpSocket& socket) {
            socket.write("HTTP/1.1 302 Found\r\nLocation: " + location.toLatin1() +
                         "\r\nContent-Length: 0\r\n\r\n");
        };
    };

    service.respond = redirectTo(elsewhere.address("login") + "&senha=secret");
    const HttpReply offHost = exchange(app, {service.address("login") + "&senha=secret"});
    EXPECT_EQ(offHost.status, 302);
    EXPECT_THAT(elsewhere.received(), IsEmpty()) << "The password must not leave the service.";
    EXPECT_FALSE(payloadOf(offHost.body)) << "A command finds no payload in it.";

    service.respond = [&](QTcpSocket& socket) {
        service.respond = [](QTcpSocket& again) {
            again.write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhere");
        };
        redirectTo("/orvovarnelnew/moved")(socket);
    };
    const HttpReply sameHost = exchange(app, {service.address("x")});
    EXPECT_EQ(sameHost.body, "here");
    // The Location held just a path, so the client had to complete it with the address it had
    // asked.
    EXPECT_TRUE(service.received().last().startsWith("GET /orvovarnelnew/moved "));
}

TEST_F(SceneTest, ARedirectBackToAnAddressAlreadyAskedIsNotFollowed) {
    TestServer service;
    const auto redirect = [](const QByteArray& location) {
        return [location](QTcpSocket& socket) {
            // `location` brings its own line break, so an empty one leaves the header out
            // altogether.
            socket.write("HTTP/1.1 302 Found\r\n" + location + "Content-Length: 0\r\n\r\n");
        };
    };
    const QString mail = service.address("envia_email") + "&eAluno=S&email=a%40b.c";
    const QString moved = service.root() + "/orvovarnelnew/moved";
    const struct {
        const char* what;
        QByteArray location;
        int requests;
    } cases[] = {
        {"no place to go", "", 1},
        {"itself", "Location: " + mail.toLatin1() + "\r\n", 1},
        {"elsewhere and back", "Location: " + moved.toLatin1() + "\r\n", 2},
    };
    int mails = 0;
    for (const auto& c : cases) {
        const qsizetype before = service.received().size();
        service.respond = [&](QTcpSocket& socket) {
            // The space after "/moved" marks the end of the path in the request line.
            const bool isMoved = service.received().last().contains("/moved ");
            redirect(isMoved ? "Location: " + mail.toLatin1() + "\r\n" : c.location)(socket);
        };
        const HttpReply reply = exchange(app, {mail});
        letTheWireSettle(100ms);
        EXPECT_EQ(reply.status, 302) << c.what << ": it reaches the caller as it came";
        EXPECT_EQ(service.received().size() - before, c.requests) << c.what;
        EXPECT_EQ(service.copiesOf("envia_email"), ++mails) << c.what << ": one mail a request";
    }
}

} // namespace
} // namespace varnel
