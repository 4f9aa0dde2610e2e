#include "school/certificate.h"
#include "school/server.h"
#include "school/tests/school_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

namespace varnel::school {
namespace {

const QString commandPath = "/orvovarnelnew/ws/executa.aspx?comando=";

struct Response {
    int status;
    QString body;

    QString payload() const { return body.section("\"Label1\">", 1).section('<', 0, 0); }
};

/// Gets `address`, or posts `form` to it, trusting only the certificate in `dataFolder`.
Response fetch(const QString& dataFolder, const QString& address, const QByteArray& form = {}) {
    QNetworkRequest request{QUrl(address)};
    QSslConfiguration tls = request.sslConfiguration();
    tls.setCaCertificates(QSslCertificate::fromData(readFile(dataFolder + "/certificate.pem")));
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout();

    QNetworkAccessManager network;
    QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

class Https : public SchoolFixture {
protected:
    Response send(const QString& path, const QByteArray& form = {}) {
        return fetch(data, server.rootAddress() + path, form);
    }

    const QString data = folder.filePath("data");
    Server server{school, loadOrMakeIdentity(data), 0};
};

TEST_F(Https, ServesThePortalAndTheMediaAndNothingElse) {
    writeFile(folder.filePath("media/sounds/Lição 1/a #1.mp3"), "sound", Readers::Everyone);
    EXPECT_EQ(send("/orvovarnelnew/sounds/" + escaped("Lição 1") + "/a%20%231.mp3").body, "sound");
    EXPECT_EQ(send("/orvovarnelnew/").status, 200);
    for (const QString path : {"sounds", "missing.mp3", "../data/key.pem", "..%2Fdata%2Fkey.pem"})
        EXPECT_EQ(send("/orvovarnelnew/" + path).status, 404) << path.toStdString();
}

TEST_F(Https, ParametersArriveExactlyInQueriesAndForms) {
    const QString text = QString("a&b=c #+%é %20 ^").repeated(1000);
    EXPECT_EQ(send(commandPath + "gravaDados&vlr=x&texto_gravar=" + escaped(text)).payload(), "1");
    EXPECT_TRUE(send(commandPath + "pegaDados&vlr=x").payload() == text);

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

    school.database.run("DROP TABLE properties");
    EXPECT_EQ(
        send(commandPath + "gravaDados&vlr=dic_1002_10_1&texto_gravar=S&pontosRankDic=80").status,
        500);
    EXPECT_EQ(send(commandPath + "pega_rank&id_avatar=2").payload(), "0|0|0");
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
    writeFile(folder.filePath("key.pem"), "damaged", Readers::OwnerOnly);
    EXPECT_FALSE(loadOrMakeIdentity(folder.path()).certificate == first);
}

/// Returns the first line that the program prints.
QString start(QProcess& program, const QString& data, int port) {
    program.start(VARNEL_SCHOOL_PROGRAM, {"--data", data, "--port", QString::number(port)});
    program.waitForReadyRead();
    return program.readLine().trimmed();
}

TEST(Program, KeepsItsRecordsThroughAKillAndStopsCleanlyWhenAsked) {
    const QTemporaryDir folder;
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
    program.waitForFinished();
    EXPECT_EQ(fetch(data, start(program, data, 0) + commandPath + "pegaDados&vlr=x").payload(),
              "kept");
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
