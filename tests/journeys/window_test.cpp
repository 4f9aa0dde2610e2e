// The real program in a real X window, operated through the X server's own mouse and keyboard.
// Unlike the other journeys it runs on the wall clock, so it polls with a generous patience.

#include "support/journey.h"

#include "platform/settings.h"
#include "school/certificate.h"
#include "school/school.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>

namespace varnel {
namespace {

// An account that the test registers, so that accents must survive the keyboard and the request.
const QString userName = "renata.ibáñez";
const QString password = "pé-de-moça";
constexpr auto registration = "comando=cadastra&codigo=ALUNO03&cpf=3/4/2012&sexo=2"
                              "&compartilhar=1&nivel=1&email=renata.ibanez@example.com";
constexpr auto avatar = "comando=cadastra_avatar&id_aluno=1103&nome=Rena%20Rara&classe=1";

constexpr int patienceMilliseconds = 15'000;
constexpr int pollMilliseconds = 100;
constexpr int keyDelayMilliseconds = 40;
/// The opening ends 5 s after the window appears, and the form's elements then grow for 0.8 s. The
/// margin is for a machine so busy that the game's clock falls behind.
constexpr int formShownMilliseconds = 8'000;
constexpr int signInAttempts = 3;

bool isInstalled(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool eventually(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > patienceMilliseconds)
            return false;
        QThread::msleep(pollMilliseconds);
    }
    return true;
}

/// A child process that ends with the test, even when the test crashes.
void startChild(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
}

/// The first line that the process prints, such as an address; empty when none comes in time.
QString firstLine(QProcess& process) {
    while (!process.canReadLine())
        if (!process.waitForReadyRead(patienceMilliseconds))
            return {};
    return QString::fromUtf8(process.readLine()).trimmed();
}

QString storedPreference(const QString& file, const QString& key) {
    const QString connection = QUuid::createUuid().toString();
    QString value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(file);
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(database);
        if (database.open() && query.prepare("SELECT value FROM preferences WHERE key = ?")) {
            query.addBindValue(key);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

bool anyFileHolds(const QString& folder, const QByteArray& text) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (QFile file(files.next()); file.open(QFile::ReadOnly) && file.readAll().contains(text))
            return true;
    return false;
}

/// The app trusts only the certificate compiled into it, so the school borrows that one's key.
/// Without a certificate yet, it makes the one that ./run would make.
bool prepareSchool(const QString& folder, const QString& trustedCertificate) {
    const QString trustedFolder = QFileInfo(trustedCertificate).path();
    if (!QFile::exists(trustedCertificate)) {
        QDir().mkpath(trustedFolder);
        school::loadOrMakeIdentity(trustedFolder);
    }
    for (const QString name : {"certificate.pem", "key.pem"})
        if (!QFile::copy(trustedFolder + '/' + name, folder + '/' + name))
            return false;
    school::School school(folder, settings().mediaFolder + "/school");
    const QByteArray typed = "&usuario=" + QUrl::toPercentEncoding(userName) +
                             "&senha=" + QUrl::toPercentEncoding(password);
    return school.execute(school::Request(registration + typed)) == "1" &&
           school.execute(school::Request(avatar)) == "1";
}

class RealWindow : public Journey {
protected:
    void SetUp() override {
        const Settings compiled = Settings::compiledIn();
        root_ = QUrl(compiled.serviceRoot);
        if (!isInstalled("Xvfb") || !isInstalled("xdotool"))
            GTEST_SKIP() << "Xvfb and xdotool are not installed";
        const bool local = QHostAddress(root_.host()).isLoopback() || root_.host() == "localhost";
        if (!local || compiled.extraCertificate.isEmpty())
            GTEST_SKIP() << "The app is built for a school other than the local one";

        // Every copy of the app on this machine uses the same port: one window test at a time.
        portLock_.setStaleLockTime(0);
        if (!portLock_.tryLock(10 * patienceMilliseconds))
            GTEST_SKIP() << "Another window test holds port " << root_.port();
        if (QTcpServer probe; !probe.listen(QHostAddress::LocalHost, root_.port()))
            GTEST_SKIP() << "Port " << root_.port() << " is taken, perhaps by ./run";

        ASSERT_TRUE(prepareSchool(schoolData_.path(), compiled.extraCertificate));
        startChild(school_, QCoreApplication::applicationDirPath() + "/varnel-school",
                   {"--data", schoolData_.path(), "--port", QString::number(root_.port())});
        ASSERT_FALSE(firstLine(school_).isEmpty()) << "The local school did not start";

        display_.setStandardErrorFile(QProcess::nullDevice());
        startChild(display_, "Xvfb",
                   {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        const QString number = firstLine(display_);
        ASSERT_FALSE(number.isEmpty()) << "Xvfb did not start";
        environment_.insert("DISPLAY", ':' + number);
    }

    void TearDown() override {
        for (QProcess* process : {&app_, &display_, &school_}) {
            process->terminate();
            process->waitForFinished();
        }
        Journey::TearDown();
    }

    void openApp() {
        QProcessEnvironment environment = environment_;
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_DATA_HOME", appData_.path());
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        environment.remove("DBUS_SESSION_BUS_ADDRESS"); // Keeps the test out of the keychain.
        app_.setProcessEnvironment(environment);
        app_.setProcessChannelMode(QProcess::MergedChannels);
        app_.setStandardOutputFile(runtime_.filePath("output.txt"));
        startChild(app_, QCoreApplication::applicationDirPath() + "/varnel", {});
    }

    bool xdotool(const QStringList& arguments) {
        QProcess tool;
        // xdotool reads the text to type in the locale's encoding, and a bare machine sets none.
        QProcessEnvironment environment = environment_;
        environment.insert("LC_ALL", "C.UTF-8");
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        output_ = tool.waitForFinished(patienceMilliseconds) ? tool.readAll().trimmed() : "";
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    void click(const QString& target) {
        const QPoint at = app.areaOf(target).center().toPoint();
        ASSERT_TRUE(xdotool({"mousemove", "--window", window_, QString::number(at.x()),
                             QString::number(at.y()), "click", "1"}));
    }

    void typeText(const QString& text) {
        ASSERT_TRUE(xdotool({"type", "--delay", QString::number(keyDelayMilliseconds), text}));
    }

    QString preference(const QString& key) const {
        return storedPreference(appData_.filePath("varnel/preferences.sqlite"), key);
    }

    QUrl root_;
    QLockFile portLock_{QDir::temp().filePath("varnel-window-test.lock")};
    QTemporaryDir schoolData_;
    QTemporaryDir appData_;
    QTemporaryDir runtime_; // Made for its owner alone, as the runtime folder must be.
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess school_;
    QProcess display_;
    QProcess app_;
    QString window_;
    QByteArray output_;
};

TEST_F(RealWindow, APupilSignsInWithTheMouseAndTheKeysAccentsIncluded) {
    waitForLoginForm(); // The driver's copy at the same size tells where the controls are.
    openApp();
    ASSERT_TRUE(eventually([&] {
        return xdotool({"search", "--onlyvisible", "--name", "^Varnel$"});
    }));
    window_ = output_.split('\n').first();
    QElapsedTimer sinceShown;
    sinceShown.start();

    click("flagEnglish");
    EXPECT_TRUE(eventually([&] { return preference("Quintaro_idiomaSel") == "1"; }));
    QThread::msleep(std::max<qint64>(0, formShownMilliseconds - sinceShown.elapsed()));
    // A machine busy enough to slow the frames slows the opening too: then the form is typed again.
    bool entered = false;
    for (int attempt = 0; attempt < signInAttempts && !entered; ++attempt) {
        click("txtLogUser");
        ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
        typeText(userName);
        ASSERT_TRUE(xdotool({"key", "Tab", "ctrl+a"}));
        typeText(password);
        click("BtnEntrar");
        entered = eventually([&] { return preference("tipoUsuario") == "N"; });
    }
    EXPECT_TRUE(entered) << "The app did not enter";
    EXPECT_EQ(preference("usuarioTrilo"), userName);
    EXPECT_EQ(preference("NomeAvatar"), "Rena Rara");
    app_.terminate();
    app_.waitForFinished();
    EXPECT_FALSE(anyFileHolds(appData_.path(), password.toUtf8()));
    EXPECT_FALSE(anyFileHolds(runtime_.path(), password.toUtf8())) << "The log holds the password";
}

} // namespace
} // namespace varnel
