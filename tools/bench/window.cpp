// The real program in a window of a virtual X server without a graphics processor, watched from
// outside: what its screen shows, and what /proc says of its memory and processor time.

#include "bench/bench.h"

#include "bench/process_use.h"
#include "bench/tour.h"
#include "bench/x_display.h"
#include "driver/steps.h"
#include "platform/settings.h"
#include "school/certificate.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QImage>
#include <QLockFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace varnel {
namespace {

constexpr QSize windowSize{1280, 720};
constexpr double startBudgetMilliseconds = 500;
constexpr double memoryBudgetMebibytes = 150;
constexpr double stillBudgetPercent = 3;

constexpr int starts = 10;
constexpr int patienceMilliseconds = 20'000;
constexpr int portPatienceMilliseconds = 180'000; // A window test takes about a minute.
/// Asking the server for the whole screen takes a few milliseconds, which is the figure's grain.
constexpr int pollMilliseconds = 1;
/// The opening lasts 5 s and the form's elements then grow for 0.8 s.
constexpr int formShownMilliseconds = 7'000;
constexpr int signInAttempts = 3;
constexpr int keyDelayMilliseconds = 20;
/// Long enough for a screen's entrance to end.
constexpr double settleSeconds = 3;
constexpr int idleSeconds = 10;
constexpr double percent = 100;
constexpr auto firstCover = "Livro10";

void startChild(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
}

void stopChild(QProcess& process) {
    process.terminate();
    process.waitForFinished();
}

/// The real app in a window of the display, on a data folder and a cache that outlive it.
class RealApp {
public:
    RealApp(const bench::XDisplay& display, const QTemporaryDir& home) {
        QProcessEnvironment environment = display.environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", home.path()); // Made for its owner alone.
        environment.remove("DBUS_SESSION_BUS_ADDRESS");     // Keeps it out of the keychain.
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        startChild(process_, QCoreApplication::applicationDirPath() + "/varnel", {});
    }
    ~RealApp() { stopChild(process_); }
    RealApp(const RealApp&) = delete;
    RealApp& operator=(const RealApp&) = delete;

    pid_t id() const { return static_cast<pid_t>(process_.processId()); }

private:
    QProcess process_;
};

void waitUntilWithin(int milliseconds, const std::function<bool()>& condition,
                     const QString& what) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            throw DriverError("Waited in vain for " + what);
        QThread::msleep(pollMilliseconds);
    }
}

void waitUntil(const std::function<bool()>& condition, const QString& what) {
    waitUntilWithin(patienceMilliseconds, condition, what);
}

/// From starting the program to the first frame that reaches the screen.
double startMilliseconds(const bench::XDisplay& display, const QTemporaryDir& home) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    const RealApp app(display, home);
    waitUntil([&] { return display.showsAPicture(); }, "the first frame");
    return static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
}

void measureStart(const bench::XDisplay& display) {
    const QTemporaryDir home;
    bench::Samples first;
    bench::Samples later;
    for (int start = 0; start < starts; ++start) {
        (start == 0 ? first : later).add(startMilliseconds(display, home));
        waitUntil([&] { return !display.showsAPicture(); }, "the window to close");
    }
    first.report("first start, with no data or cache yet", startBudgetMilliseconds);
    later.report("start to the first frame", startBudgetMilliseconds);
}

/// A local school where the compiled-in app looks for one: on its port, and holding the key of the
/// certificate that the app trusts. Every copy of the app uses that port, and so does the window
/// test: one at a time.
class SchoolForTheApp {
public:
    SchoolForTheApp() {
        const Settings compiled = Settings::compiledIn();
        const QUrl root(compiled.serviceRoot);
        const bool local = QHostAddress(root.host()).isLoopback() || root.host() == "localhost";
        if (!local || compiled.extraCertificate.isEmpty())
            throw DriverError("The app is built for a school other than the local one");
        portLock_.setStaleLockTime(0);
        if (!portLock_.tryLock(portPatienceMilliseconds))
            throw DriverError("A window test holds the local school's port");
        waitUntilWithin(
            portPatienceMilliseconds,
            [&] { return QTcpServer().listen(QHostAddress::LocalHost, root.port()); },
            QString("port %1, which another program holds, perhaps ./run").arg(root.port()));

        const QString trustedFolder = QFileInfo(compiled.extraCertificate).path();
        if (!QFile::exists(compiled.extraCertificate)) {
            QDir().mkpath(trustedFolder);
            school::loadOrMakeIdentity(trustedFolder); // As ./run would.
        }
        for (const QString name : {"certificate.pem", "key.pem"})
            QFile::copy(trustedFolder + '/' + name, data_.filePath(name));

        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startChild(process_, QCoreApplication::applicationDirPath() + "/varnel-school",
                   {"--data", data_.path(), "--port", QString::number(root.port())});
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(patienceMilliseconds))
                throw DriverError("The local school did not start");
        root_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~SchoolForTheApp() { stopChild(process_); }
    SchoolForTheApp(const SchoolForTheApp&) = delete;
    SchoolForTheApp& operator=(const SchoolForTheApp&) = delete;

    QString root() const { return root_; }
    QString certificate() const { return data_.filePath("certificate.pem"); }

private:
    QLockFile portLock_{QDir::temp().filePath("varnel-window-test.lock")};
    QTemporaryDir data_;
    QProcess process_;
    QString root_;
};

/// The X server's own mouse and keyboard.
class XInput {
public:
    explicit XInput(const bench::XDisplay& display) : environment_(display.environment()) {
        window_ = run({"search", "--sync", "--onlyvisible", "--name", "^Varnel$"}).split('\n')[0];
    }

    void click(QPointF point) {
        run({"mousemove", "--window", window_, QString::number(qRound(point.x())),
             QString::number(qRound(point.y())), "click", "1"});
    }
    void keys(const QStringList& names) { run(QStringList{"key"} + names); }
    void type(const QString& text) {
        run({"type", "--delay", QString::number(keyDelayMilliseconds), text});
    }

private:
    QString run(const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start("xdotool", arguments);
        if (!tool.waitForFinished(patienceMilliseconds) || tool.exitCode() != 0)
            throw DriverError("xdotool failed or is not installed: " + arguments.join(' '));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QProcessEnvironment environment_;
    QString window_;
};

/// Whether the two pictures agree within the area, whatever the unused alpha bits hold.
bool samePixels(const QImage& one, const QImage& other, QRect area) {
    constexpr QRgb colourBits = 0x00FFFFFF;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if ((a[x] & colourBits) != (b[x] & colourBits))
                return false;
    }
    return true;
}

/// Waits until the real app's screen shows, within the area, what the driver's copy of the app
/// drew in the same place and at the same size, once it had come to the same screen.
bool comesToShow(const bench::XDisplay& display, Driver& copy, const QString& node) {
    const QImage expected = copy.draw().copy();
    const QRect area = copy.areaOf(node).toAlignedRect() & expected.rect();
    QElapsedTimer waited;
    waited.start();
    while (!samePixels(display.screen(), expected, area)) {
        if (waited.elapsed() > patienceMilliseconds)
            return false;
        QThread::msleep(pollMilliseconds);
    }
    return true;
}

/// Signs in with the X server's mouse and keys where the copy shows the form's controls, and
/// waits for the book menu to finish its entrance. The copy signs in as well.
void signIn(XInput& input, const bench::XDisplay& display, Driver& copy) {
    steps::waitForLoginForm(copy);
    const QPointF user = copy.areaOf("txtLogUser").center();
    const QPointF enter = copy.areaOf("BtnEntrar").center();
    bench::tour::signIn(copy);
    copy.wait(settleSeconds);

    for (int attempt = 0; attempt < signInAttempts; ++attempt) {
        input.click(user);
        input.keys({"ctrl+a"});
        input.type("aluno");
        input.keys({"Tab", "ctrl+a"});
        input.type("varnel");
        input.click(enter);
        if (comesToShow(display, copy, "ValorXP"))
            return;
    }
    throw DriverError("The app did not come to the book menu");
}

/// A tap near the top of a cover, where it hangs and swings least.
void openBook(XInput& input, const bench::XDisplay& display, Driver& copy) {
    const QRectF cover = copy.areaOf(firstCover);
    input.click({cover.center().x(), cover.top() + cover.height() / 4});
    copy.tap(firstCover);
    copy.waitForScene("Modulos");
    copy.wait(settleSeconds);
    if (!comesToShow(display, copy, "btLab"))
        throw DriverError("The app did not come to the module choice");
}

/// Clicks the control where the copy shows it, and taps it in the copy. Then waits until the
/// window shows the next screen's `shown` as the copy does, once that screen has settled.
void go(XInput& input, const bench::XDisplay& display, Driver& copy, const QString& control,
        const QString& shown) {
    input.click(copy.areaOf(control).center());
    copy.tap(control);
    copy.waitFor(shown);
    copy.wait(settleSeconds);
    if (!comesToShow(display, copy, shown))
        throw DriverError("The app did not come to " + shown + " after " + control);
}

/// The share of one core that the app takes from the processor while nobody touches it.
double idleShareOfACore(pid_t app) {
    QElapsedTimer idle;
    idle.start();
    const double spentBefore = bench::processorSeconds(app);
    QThread::sleep(idleSeconds);
    const double spent = bench::processorSeconds(app) - spentBefore;
    return spent / (static_cast<double>(idle.elapsed()) / 1e3) * percent;
}

void reportOne(const QString& what, double value, double budget) {
    bench::Samples figure;
    figure.add(value);
    figure.report(what, budget);
}

void measureSignedIn(const bench::XDisplay& display) {
    const SchoolForTheApp school;
    const QTemporaryDir home;
    const RealApp app(display, home);
    Driver copy(
        {.service = school.root(), .certificate = school.certificate(), .size = windowSize});
    XInput input(display);

    QThread::msleep(formShownMilliseconds);
    reportOne("% of a core on the login form, clouds drifting", idleShareOfACore(app.id()),
              stillBudgetPercent);
    signIn(input, display, copy);
    reportOne("MiB resident on the book menu", bench::residentMebibytes(app.id()),
              memoryBudgetMebibytes);
    reportOne("% of a core on the book menu, covers swinging", idleShareOfACore(app.id()),
              stillBudgetPercent);
    openBook(input, display, copy);
    reportOne("% of a core on the still module choice", idleShareOfACore(app.id()),
              stillBudgetPercent);

    go(input, display, copy, "btAtividades", "btSemAdventure");
    go(input, display, copy, "btSemAdventure", "btDic1");
    reportOne("% of a core on the still activity list", idleShareOfACore(app.id()),
              stillBudgetPercent);
    go(input, display, copy, "btVoltar", "btLab");
    go(input, display, copy, "btLab", "btLesson1");
    reportOne("% of a core on the still Lab lesson list", idleShareOfACore(app.id()),
              stillBudgetPercent);
    go(input, display, copy, "btVoltar", "Mapa47");
    go(input, display, copy, "Mapa47", "closeMap");
    reportOne("% of a core on a map, its hints moving", idleShareOfACore(app.id()),
              stillBudgetPercent);
}

const bench::Group group{"window", [] {
                             const bench::XDisplay display(windowSize);
                             measureStart(display);
                             measureSignedIn(display);
                         }};

} // namespace
} // namespace varnel
