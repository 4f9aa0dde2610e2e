/*
 * Tests the school's server end to end over TLS: a fixture owns a school and a server on the
 * loopback address, and `fetch` sends one request and waits for its reply. The burst functions
 * leave clients in different unfinished states, so that later requests show whether the server
 * still answers. The last test runs the school as a separate process, because it has to be killed
 * and started again. Waiting is done in local event loops, which need the application object made
 * in `main`.
 */
#include "school/certificate.h"
#include "school/server.h"
#include "school/tests/school_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>

namespace varnel::school {
namespace {

using namespace std::chrono_literals;

const QString commandPath = "/orvovarnelnew/ws/executa.aspx?comando=";

struct Response {
    int status;
    QString body;

    // Takes what stands between the marker and the next "<", so `"Label1">1</span>` gives "1". A
    // body without the marker gives an empty string.
    QString payload() const { return body.section("\"Label1\">", 1).section('<', 0, 0); }
};

/// Gets `address`, or posts `form` to it, trusting only the certificate in `dataFolder`.
Response fetch(const QString& dataFolder, const QString& address, const QByteArray& form = {},
               std::chrono::milliseconds patience = 30s) {
    QNetworkRequest request{QUrl(address)};
    QSslConfiguration tls = request.sslConfiguration();
    // This replaces the system's authorities for the request. The file is read anew on each call,
    // so the server must have written its certificate before the first fetch.
    tls.setCaCertificates(QSslCertificate::fromData(readFile(dataFolder + "/certificate.pem")));
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Without progress for this long the request is aborted. No status then exists, `toInt` gives
    // 0, and a test fails instead of hanging.
    request.setTransferTimeout(int(patience.count()));

    QNetworkAccessManager network;
    QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The manager owns the reply, so the status and body are copied out before both go away.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

quint16 portOf(const Server& server) {
    // The tests pass 0 instead of a fixed port, so the port in use is read back from the address.
    return QUrl(server.rootAddress()).port();
}

/// Runs the event loop until `done` holds, for at most `limit`.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The condition is polled every 10 ms. It is checked once before the loop starts, so a
    // condition that already holds costs no wait, and once after it, so one met just before the
    // limit still counts.
    check.start(10ms);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

using Clients = std::vector<std::unique_ptr<QAbstractSocket>>;

bool allClosed(const Clients& clients) {
    return std::ranges::all_of(clients, [](const auto& client) {
        return client->state() == QAbstractSocket::UnconnectedState;
    });
}

constexpr int burstSize = 30;

Clients connectedClients(quint16 port) {
    Clients clients;
    for (int made = 0; made < burstSize; ++made) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(clients.back()->waitForConnected());
    }
    return clients;
}

// Bursts of clients that leave their handshake unfinished, each in its own way. Each returns the
// clients that are still connected.

Clients openAndClose(quint16 port) {
    // The loop keeps the returned list alive until its end, so the sockets are closed one by one
    // with all of them connected first.
    for (const auto& client : connectedClients(port))
        client->close();
    return {};
}

Clients refuseTheCertificate(quint16 port) {
    Clients clients;
    for (int made = 0; made < burstSize; ++made) {
        // Trusting only the system's authorities, a client refuses the school's own certificate.
        auto client = std::make_unique<QSslSocket>();
        client->connectToHostEncrypted("127.0.0.1", port);
        clients.push_back(std::move(client));
    }
    // The handshakes advance only while an event loop runs, and none is waited for until the whole
    // burst has started, so they overlap.
    EXPECT_TRUE(waitUntil([&] { return allClosed(clients); }, 10s));
    return {};
}

Clients stallMidHandshake(quint16 port) {
    Clients clients = connectedClients(port);
    for (const auto& client : clients) {
        // The head of a record that announces a greeting which never comes.
        client->write(QByteArray::fromHex("1603010200"));
        client->waitForBytesWritten();
    }
    // The sockets are handed to the caller because destroying them would close the connections,
    // and the server would see clients leaving instead of stalling.
    return clients;
}

class Https : public SchoolFixture {
protected:
    Response send(const QString& path, const QByteArray& form = {},
                  std::chrono::milliseconds patience = 30s) {
        return fetch(data, server.rootAddress() + path, form, patience);
    }

    // Members are built in this order: the server needs `data`, and the school from the base class
    // exists before both. Destruction runs backwards, so the server goes before the school it
    // uses.
    const QString data = folder.filePath("data");
    Server server{school, loadOrMakeIdentity(data), 0};
};

TEST_F(Https, ServesThePortalAndTheMediaAndNothingElse) {
    // The name holds a space, an accent and a "#". Unescaped, the "#" would begin the address's
    // fragment and cut the path short.
    writeFile(folder.filePath("media/sounds/Lição 1/a #1.mp3"), "sound", Readers::Everyone);
    EXPECT_EQ(send("/orvovarnelnew/sounds/" + escaped("Lição 1") + "/a%20%231.mp3").body, "sound");
    EXPECT_EQ(send("/orvovarnelnew/").status, 200);
    for (const QString path : {"sounds", "missing.mp3", "../data/key.pem", "..%2Fdata%2Fkey.pem"})
        EXPECT_EQ(send("/orvovarnelnew/" + path).status, 404) << path.toStdString();
}

TEST_F(Https, ParametersArriveExactlyInQueriesAndForms) {
    // The text mixes separators with a literal "%20". Escaped, that becomes "%2520", so decoding
    // twice would turn it into a space, and a "+" decoded too late would become one too.
    const QString text = QString("a&b=c #+%é %20 ^").repeated(1000);
    EXPECT_EQ(send(commandPath + "gravaDados&vlr=x&texto_gravar=" + escaped(text)).payload(), "1");
    // Comparing inside `EXPECT_TRUE` keeps 16,000 characters out of the failure message.
    EXPECT_TRUE(send(commandPath + "pegaDados&vlr=x").payload() == text);

    // Three bytes of 0xfb become "+/v7" in base64, so the upload contains both "+" and "/", which
    // must survive the form's encoding.
    const QString upload =
        "data:audio/wav;base64," + QString(QByteArray(2'000'000, '\xfb').toBase64());
    const QByteArray form = "imageData=" + QUrl::toPercentEncoding(upload);
    EXPECT_EQ(send(commandPath + "gravaAudio&nome=take_1001", form).payload(), "1");
    EXPECT_TRUE(send(commandPath + "pegaAudio&nome=take_1001").payload() == upload);
}

TEST_F(Https, AFailureHasAnErrorStatusAndNoPayload) {
    const Response refusal = send(commandPath + "login&senha=segredo");
    EXPECT_EQ(refusal.status, 400);
    EXPECT_FALSE(refusal.body.contains("Label1") || refusal.body.contains("segredo"));

    // Without this table the next write cannot finish. The rank read after it must still be zero,
    // which shows that the 80 points sent with the failed request were not counted.
    school.database.run("DROP TABLE properties");
    EXPECT_EQ(
        send(commandPath + "gravaDados&vlr=dic_1002_10_1&texto_gravar=S&pontosRankDic=80").status,
        500);
    EXPECT_EQ(send(commandPath + "pega_rank&id_avatar=2").payload(), "0|0|0");
}

TEST_F(Https, ServesWithinASecondAfterABurstOfUnfinishedHandshakes) {
    const std::pair<const char*, Clients (*)(quint16)> bursts[]{
        {"opened and closed", openAndClose},
        {"refusing the certificate", refuseTheCertificate},
        {"stalled mid-handshake", stallMidHandshake}};
    for (const auto& [name, burst] : bursts) {
        SCOPED_TRACE(name);
        const Server fresh(school, loadOrMakeIdentity(data), 0);
        // A new server per burst keeps one burst from affecting the next. `left` lives to the end
        // of the turn, so stalled clients stay connected while the request below is timed.
        const Clients left = burst(portOf(fresh));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(fetch(data, fresh.rootAddress() + "/", {}, 1s).status, 200);
        // The transfer timeout starts again whenever bytes arrive, so the clock is what bounds the
        // whole request.
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

TEST_F(Https, DropsAHandshakeThatStalls) {
    const Server hasty(school, loadOrMakeIdentity(data), 0, 100ms);
    const Clients stalled = stallMidHandshake(portOf(hasty));
    EXPECT_TRUE(waitUntil([&] { return allClosed(stalled); }, 5s));
}

TEST_F(Https, ARequestLargerThanAnyTheAppSendsIsRefusedAndChangesNothing) {
    // The Lab's longest take, 25 s at 48 kHz, in bytes whose base64 form is all "+", which a form
    // percent-encodes: the largest request the app can send.
    const QByteArray longestTake =
        "data:audio/wav;base64," + QByteArray("\xfb\xef\xbe").repeated(800'015).toBase64();
    // Each three-byte group becomes "++++", so 800,015 groups give 3,200,060 characters. As "%2B"
    // they take 9,600,180 bytes, which the server's limit must let through.
    const QByteArray takeForm = "imageData=" + QUrl::toPercentEncoding(longestTake);
    ASSERT_GT(takeForm.size(), 9'600'000);
    EXPECT_EQ(send(commandPath + "gravaAudio&nome=take_1001", takeForm).payload(), "1");

    // SQLite counts the rows changed since the connection opened, so an equal count also rules out
    // a change that was later undone by another.
    const auto changes = [this] { return school.database.value("SELECT total_changes()").toInt(); };
    const int before = changes();
    const QByteArray tooLarge(50'000'000, 'A');
    // The excess comes in four shapes: a large recording, a large text, a form of nothing but
    // separators, and a long address with no form.
    const std::pair<QString, QByteArray> requests[]{
        {"gravaAudio&nome=take_1001", "imageData=data%3Aaudio%2Fwav%3Bbase64%2C" + tooLarge},
        {"gravaDados&vlr=x", "texto_gravar=" + tooLarge},
        {"gravaDados&vlr=x&texto_gravar=S", QByteArray(tooLarge.size(), '&')},
        {"gravaDados&vlr=x&texto_gravar=" + tooLarge.first(12'000'000), {}}};
    for (const auto& [command, form] : requests)
        EXPECT_EQ(send(commandPath + command, form).status, 413) << command.left(40).toStdString();
    EXPECT_EQ(changes(), before);
    EXPECT_TRUE(send(commandPath + "pegaAudio&nome=take_1001").payload() == longestTake);
}

TEST(Certificate, IsKeptUntilDamagedAndItsKeyIsPrivate) {
    const QTemporaryDir folder;
    const QSslCertificate first = loadOrMakeIdentity(folder.path()).certificate;
    // Clients reach the school by its address; a browser may be given its name.
    const auto names = first.subjectAlternativeNames();
    EXPECT_TRUE(names.contains(QSsl::IpAddressEntry, "127.0.0.1"));
    EXPECT_TRUE(names.contains(QSsl::DnsEntry, "localhost"));
    EXPECT_TRUE(loadOrMakeIdentity(folder.path()).certificate == first);
    EXPECT_FALSE(QFile::permissions(folder.filePath("key.pem")) &
                 (QFile::ReadGroup | QFile::ReadOther));
    // Only the key is damaged. The certificate beside it is useless without its key, so a new one
    // is expected.
    writeFile(folder.filePath("key.pem"), "damaged", Readers::OwnerOnly);
    EXPECT_FALSE(loadOrMakeIdentity(folder.path()).certificate == first);
}

/// Returns the first line that the program prints.
QString start(QProcess& program, const QString& data, int port) {
    program.start(VARNEL_SCHOOL_PROGRAM, {"--data", data, "--port", QString::number(port)});
    // This also returns when the program ends without printing, and the line is then empty, as the
    // rival's start expects.
    program.waitForReadyRead();
    return program.readLine().trimmed();
}

TEST(Program, KeepsItsRecordsThroughAKillAndStopsCleanlyWhenAsked) {
    const QTemporaryDir folder;
    // The folder does not exist yet, so the program has to create it.
    const QString data = folder.filePath("new/data");
    QProcess program;
    const QString root = start(program, data, 0);
    ASSERT_TRUE(root.startsWith("https://127.0.0.1:"));
    fetch(data, root + commandPath + "gravaDados&vlr=x&texto_gravar=kept");

    QProcess rival;
    EXPECT_EQ(start(rival, data, QUrl(root).port()), "");
    rival.waitForFinished();
    EXPECT_EQ(rival.exitCode(), 1);
    EXPECT_TRUE(rival.readAllStandardError().contains("already in use"));

    program.kill();
    // A `QProcess` cannot be started again while it is still running, so the kill has to be
    // complete first.
    program.waitForFinished();
    EXPECT_EQ(fetch(data, start(program, data, 0) + commandPath + "pegaDados&vlr=x").payload(),
              "kept");
    // Unlike `kill`, this is a request the program can handle. A normal exit with code 0 shows
    // that it ended by itself.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace varnel::school

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
