/*
 * Runs the built app in a window on a virtual display and drives it with xdotool, beside the
 * in-process copy, app, that is taken through the same screens. The copy tells where a control
 * lies and how it should look: click() aims by its areas, and looksAsInTheCopy() compares the
 * display with its drawing. SetUp() starts the school and the display, and puts the display's
 * number in environment_ for the tools. openApp() and findWindow() must come before any click,
 * which needs window_. What a picture cannot show is read from the SQLite files and the app's log.
 */
#include "support/real_window.h"

#include "platform/settings.h"
#include "school/certificate.h"
#include "school/school.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>

namespace varnel {
namespace {

constexpr auto registration = "comando=cadastra&codigo=ALUNO03&cpf=3/4/2012&sexo=2"
                              "&compartilhar=1&nivel=1&email=renata.ibanez@example.com";
constexpr auto avatar = "comando=cadastra_avatar&id_aluno=1103&nome=Rena%20Rara&classe=1";

constexpr int pollMilliseconds = 100;
constexpr int keyDelayMilliseconds = 40;
/// The opening ends 5 s after the window appears, and the form's elements then grow for 0.8 s. The
/// margin is for a machine so busy that the game's clock falls behind.
constexpr int formShownMilliseconds = 8'000;
constexpr int typingAttempts = 3;
/// A screen that animates in, or a clip that must end first, may take this long on a busy machine.
constexpr int screenPatienceMilliseconds = 45'000;
/// The mean difference of a control's pixels from the driver's copy, out of 255, below which the
/// window shows that control as the copy does. Both draw with the same renderer, so the same look
/// differs by almost nothing and another look by far more.
constexpr double sameLookLimit = 12;

constexpr int book = 10; // Pallomar 1

/// The first column of the first row that the query finds in an SQLite file; null when none.
QVariant storedValue(const QString& file, const QString& select, const QString& key) {
    // Connections are registered by name for the whole process, so a fresh name keeps this one
    // apart from any other.
    const QString connection = QUuid::createUuid().toString();
    QVariant value;
    {
        // The enclosing block destroys the query and the database before removeDatabase(), which
        // needs the connection out of use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(file);
        // Read-only opening does not create a missing file. Until the app has made it, open()
        // fails and the value stays invalid, so callers can simply poll.
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(database);
        if (database.open() && query.prepare(select)) {
            query.addBindValue(key);
            if (query.exec() && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

/// Mean difference of the two pictures' colours, from 0 to 255; 255 when their sizes differ.
double difference(const QImage& one, const QImage& other) {
    // Two null pictures have equal sizes, so the null check is what prevents a division by zero
    // below. A failed grab thus counts as wholly different.
    if (one.size() != other.size() || one.isNull())
        return 255;
    // RGB32 stores each pixel as one QRgb, which the casts of the scan lines below depend on.
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(left[x]) - qRed(right[x])) +
                   std::abs(qGreen(left[x]) - qGreen(right[x])) +
                   std::abs(qBlue(left[x]) - qBlue(right[x]));
    }
    // The sum covers three channels: pictures that differ by 30 in red alone, at every pixel, give
    // 10.
    return double(sum) / (3.0 * a.width() * a.height());
}

/// The app trusts only the certificate compiled into it, so the school borrows that one's key.
/// Without a certificate yet, it makes the one that ./run would make.
bool prepareSchool(const QString& folder, const QString& trustedCertificate,
                   const QString& userName, const QString& password) {
    const QString trustedFolder = QFileInfo(trustedCertificate).path();
    if (!QFile::exists(trustedCertificate)) {
        QDir().mkpath(trustedFolder);
        school::loadOrMakeIdentity(trustedFolder);
    }
    // QFile::copy() does not overwrite, so the folder must not hold these files yet.
    for (const QString name : {"certificate.pem", "key.pem"})
        if (!QFile::copy(trustedFolder + '/' + name, folder + '/' + name))
            return false;
    // This school lives in the test's process and ends on return, before SetUp() starts
    // varnel-school on the same folder.
    school::School school(folder, settings().mediaFolder + "/school");
    // Encoding keeps a '&' or '=' in a name or password from being read as part of the request's
    // structure.
    const QByteArray typed = "&usuario=" + QUrl::toPercentEncoding(userName) +
                             "&senha=" + QUrl::toPercentEncoding(password);
    return school.execute(school::Request(registration + typed)) == "1" &&
           school.execute(school::Request(avatar)) == "1";
}

} // namespace

// Conditions of the machine or the build, such as a missing tool or a taken port, skip the test; a
// school or display that does not start fails it.
void RealWindow::SetUp() {
    const Settings compiled = Settings::compiledIn();
    root_ = QUrl(compiled.serviceRoot);
    if (!isInstalled("Xvfb") || !isInstalled("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are not installed";
    const bool local = QHostAddress(root_.host()).isLoopback() || root_.host() == "localhost";
    if (!local || compiled.extraCertificate.isEmpty())
        GTEST_SKIP() << "The app is built for a school other than the local one";

    // Every copy of the app on this machine uses the same port: one window test at a time.
    portLock_.setStaleLockTime(0);
    // A stale time of 0 keeps the lock from expiring by age, however long the test that holds it
    // runs.
    if (!portLock_.tryLock(20 * patienceMilliseconds))
        GTEST_SKIP() << "Another window test holds port " << root_.port();
    // The lock covers only tests that use it; listening for a moment also finds other programs.
    // The probe ends with this statement, which frees the port for the school.
    if (QTcpServer probe; !probe.listen(QHostAddress::LocalHost, root_.port()))
        GTEST_SKIP() << "Port " << root_.port() << " is taken, perhaps by ./run";

    ASSERT_TRUE(prepareSchool(schoolData_.path(), compiled.extraCertificate, userName, password));
    startChild(school_, QCoreApplication::applicationDirPath() + "/varnel-school",
               {"--data", schoolData_.path(), "--port", QString::number(root_.port())});
    ASSERT_FALSE(firstLine(school_).isEmpty()) << "The local school did not start";

    display_.setStandardErrorFile(QProcess::nullDevice());
    // With -displayfd 1, Xvfb picks a free display number and writes it to its standard output: 99
    // becomes the DISPLAY ":99".
    startChild(display_, "Xvfb",
               {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    const QString number = firstLine(display_);
    ASSERT_FALSE(number.isEmpty()) << "Xvfb did not start";
    environment_.insert("DISPLAY", ':' + number);
}

void RealWindow::TearDown() {
    // The app stops before the display and the school that it uses. This also runs after a skip,
    // when a process that was never started is simply passed over.
    for (QProcess* process : {&recorder_, &app_, &sound_, &display_, &school_}) {
        process->terminate();
        process->waitForFinished();
    }
    MenuJourney::TearDown();
}

// The condition is tried at least once, and once more after the last sleep, so the wait can
// overrun its patience by a poll and the time of a check.
bool RealWindow::eventually(const std::function<bool()>& condition, int patience) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > patience)
            return false;
        QThread::msleep(pollMilliseconds);
    }
    return true;
}

bool RealWindow::isInstalled(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void RealWindow::startChild(QProcess& process, const QString& program,
                            const QStringList& arguments) {
    // Runs in the child before the program starts: the kernel then sends it SIGTERM when its
    // parent dies, so a crashed test leaves no servers behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
}

// Gives an empty string when the process ends or stays silent, which the callers take as a failed
// start. The patience applies to each wait for output, not to the whole.
QString RealWindow::firstLine(QProcess& process) {
    while (!process.canReadLine())
        if (!process.waitForReadyRead(patienceMilliseconds))
            return {};
    return QString::fromUtf8(process.readLine()).trimmed();
}

void RealWindow::openApp() {
    QProcessEnvironment environment = environment_;
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // A data folder of its own gives the window fresh preferences; preference() reads them below
    // this same folder.
    environment.insert("XDG_DATA_HOME", appData_.path());
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.remove("DBUS_SESSION_BUS_ADDRESS"); // Keeps the test out of the keychain.
    app_.setProcessEnvironment(environment);
    app_.setProcessChannelMode(QProcess::MergedChannels);
    // startedClips() finds the clips in this file, so the app's output must go there before the
    // app starts.
    app_.setStandardOutputFile(logFile());
    startChild(app_, QCoreApplication::applicationDirPath() + "/varnel", {});
}

void RealWindow::findWindow() {
    ASSERT_TRUE(eventually([&] {
        return xdotool({"search", "--onlyvisible", "--name", "^Varnel$"});
    }));
    // The search may print several windows, one to a line. The first is kept now, as the next
    // xdotool call overwrites output_.
    window_ = output_.split('\n').first();
    // The --shell form prints lines such as X=40, from which the loop cuts the first two
    // characters.
    ASSERT_TRUE(xdotool({"getwindowgeometry", "--shell", window_}));
    for (const QByteArray& line : output_.split('\n'))
        if (line.startsWith("X="))
            windowAt_.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            windowAt_.setY(line.mid(2).toInt());
}

void RealWindow::signIn(const QString& user, const QString& secret) {
    QElapsedTimer sinceShown;
    sinceShown.start();
    click("flagEnglish");
    // The stored language proves that the click reached the app.
    EXPECT_TRUE(eventually([&] { return preference("Quintaro_idiomaSel") == "1"; }));
    // Only the rest of the time is slept: if the language was stored after 3 s, 5 s remain of the
    // 8.
    QThread::msleep(std::max<qint64>(0, formShownMilliseconds - sinceShown.elapsed()));
    // A machine busy enough to slow the frames slows the opening too: then the form is typed
    // again.
    bool entered = false;
    for (int attempt = 0; attempt < signInAttempts && !entered; ++attempt) {
        click("txtLogUser");
        // Selecting the old text makes a further attempt replace it rather than add to it.
        ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
        typeText(user);
        ASSERT_TRUE(xdotool({"key", "Tab", "ctrl+a"}));
        typeText(secret);
        click("BtnEntrar");
        entered = eventually([&] { return preference("tipoUsuario") == "N"; });
    }
    ASSERT_TRUE(entered) << "The app did not enter"; // Both accounts are pupils'.
}

void RealWindow::openModuleChoice() {
    waitForLoginForm();
    app.tap("flagEnglish");
    openApp();
    findWindow();
    // The copy must still be at its login form here, because signIn() takes the places of the
    // fields and the button from it. It signs in only afterwards.
    signIn("novato", "varnel");
    submitLogin("novato");
    app.waitForScene("menuLogado");
    app.waitFor("Livro" + QString::number(book));
    app.wait(2);
    clickInBoth("Livro" + QString::number(book));
    app.waitForScene("Modulos");
    app.wait(1);
}

void RealWindow::openActivityList() {
    openModuleChoice();
    clickInBoth("btAtividades");
    app.wait(1);
    clickInBoth("btSemAdventure");
    app.waitUntil([] { return !scenes::isLoaded("Sincronia"); });
    app.waitUntil([&] { return !app.sees("telaLoad"); });
    app.wait(1);
    // The waits above follow the copy alone; the window may lag behind, so its picture is awaited
    // before anything is clicked.
    waitUntilShown("text:Lesson 1");
}

// Needs the list already shown in the window, as openActivityList() leaves it, since click()
// itself does not wait.
void RealWindow::openFirstLesson() {
    click("text:Lesson 1");
    app.tap("text:Lesson 1");
}

void RealWindow::openFirstDictation() {
    openActivityList();
    openFirstLesson();
}

// Grabs one frame of the whole display, not just the window, and takes it as PNG from ffmpeg's
// output. A timeout gives a null picture.
QImage RealWindow::windowPicture() {
    QProcess grab;
    grab.setProcessEnvironment(environment_);
    grab.start("ffmpeg",
               {"-loglevel", "error", "-f", "x11grab", "-i", environment_.value("DISPLAY"),
                "-frames:v", "1", "-c:v", "png", "-f", "image2pipe", "-"});
    if (!grab.waitForFinished(patienceMilliseconds))
        return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG");
}

bool RealWindow::looksAsInTheCopy(const QString& target) {
    const QRect area = app.areaOf(target).toAlignedRect();
    const QImage expected = app.draw().copy(area);
    // Areas count from the window's corner and the picture from the display's: a control at x 100
    // in a window at x 40 is found at 140.
    lastDifference_ = difference(windowPicture().copy(area.translated(windowAt_)), expected);
    return lastDifference_ < sameLookLimit;
}

void RealWindow::waitUntilShown(const QString& target) {
    ASSERT_TRUE(eventually([&] { return looksAsInTheCopy(target); }, screenPatienceMilliseconds))
        << "The window does not show " << target.toStdString() << " as the copy does; they "
        << "differ by " << lastDifference_;
}

void RealWindow::typeInWindow(const QString& text) {
    // The copy is given the text for a while so that its field shows what the window's should look
    // like.
    const QString copysOwn = app.text("input");
    app.paste("input", text);
    bool isTyped = false;
    for (int attempt = 0; attempt < typingAttempts && !isTyped; ++attempt) {
        click("input");
        ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
        typeText(text);
        isTyped = eventually([&] { return looksAsInTheCopy("input"); }, patienceMilliseconds);
    }
    // The copy's text is put back before the last check, since a failing ASSERT_TRUE leaves the
    // method at once.
    app.paste("input", copysOwn);
    ASSERT_TRUE(isTyped) << "The window's field does not show \"" << text.toStdString()
                         << "\"; they differ by " << lastDifference_;
}

// The window is clicked before the copy is tapped: the tap may change the copy's screen, and
// click() needs the target's place on the present one.
void RealWindow::clickInBoth(const QString& target) {
    waitUntilShown(target);
    click(target);
    app.tap(target);
}

bool RealWindow::xdotool(const QStringList& arguments) {
    QProcess tool;
    // xdotool reads the text to type in the locale's encoding, and a bare machine sets none.
    QProcessEnvironment environment = environment_;
    environment.insert("LC_ALL", "C.UTF-8");
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    // Each call replaces output_, so a caller must use it before the next. Trimming drops the
    // final newline, which would otherwise give an empty last line when split.
    output_ = tool.waitForFinished(patienceMilliseconds) ? tool.readAll().trimmed() : "";
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// With --window the position counts from the window's corner, so windowAt_ is not added here.
void RealWindow::click(const QString& target) {
    const QPoint at = app.areaOf(target).center().toPoint();
    ASSERT_TRUE(xdotool({"mousemove", "--window", window_, QString::number(at.x()),
                         QString::number(at.y()), "click", "1"}));
}

void RealWindow::typeText(const QString& text) {
    ASSERT_TRUE(xdotool({"type", "--delay", QString::number(keyDelayMilliseconds), text}));
}

// The count of clips already taken is the index of the next one: after two, it waits for entry 2.
// On a timeout the count stays, so the next call waits for the same clip.
QString RealWindow::nextClip() {
    QString clip;
    eventually([&] { return !(clip = startedClips().value(clipsTaken_)).isEmpty(); },
               screenPatienceMilliseconds);
    clipsTaken_ += clip.isEmpty() ? 0 : 1;
    return clip;
}

/// Other copies of the app on this machine may play the same files, so the window's own log tells
/// which are its own.
QStringList RealWindow::startedClips() const {
    // The newline at the end of the pattern keeps a line that is still being written from matching
    // with only part of its number, such as 12 for 123.
    static const QRegularExpression started("Playing (" + QRegularExpression::escape(lessonClips) +
                                            "\\d+)\n");
    QFile log(logFile());
    const QString text = log.open(QFile::ReadOnly) ? QString::fromUtf8(log.readAll()) : "";
    QStringList clips;
    for (auto match = started.globalMatch(text); match.hasNext();)
        clips.append(match.next().captured(1));
    return clips;
}

QString RealWindow::logFile() const {
    return runtime_.filePath("output.txt");
}

// An absent key, or a file not made yet, gives an empty string, so eventually() can poll this from
// the start.
QString RealWindow::preference(const QString& key) const {
    return storedValue(appData_.filePath("varnel/preferences.sqlite"),
                       "SELECT value FROM preferences WHERE key = ?", key)
        .toString();
}

QByteArray RealWindow::storedRecording(const QString& name) const {
    return storedValue(schoolData_.filePath("school.sqlite"),
                       "SELECT wav FROM recordings WHERE name = ?", name)
        .toByteArray();
}

} // namespace varnel
