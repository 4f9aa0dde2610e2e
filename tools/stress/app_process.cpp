/*
 * Runs the app as a child process and exchanges one line of JSON per command and answer. All
 * commands pass through ask(), which also watches the clock, so a planned kill takes place while a
 * command waits for its answer. A command thus ends in one of three ways: it returns a value,
 * throws Killed at the planned moment, or throws a DriverError that carries the end of the app's
 * standard error.
 */
#include "stress/app_process.h"

#include "driver/driver.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/prctl.h>

namespace varnel {
namespace {

constexpr double pollSeconds = 0.1;
constexpr int closingMilliseconds = 30'000;
constexpr int longestCommandMilliseconds = 120'000; ///< Of real time; longer is a hang.
constexpr qsizetype lastWords = 2000;               ///< Of its standard error, in a fault's report.

} // namespace

AppProcess::AppProcess(const QStringList& options) {
    // A stress run that dies must not leave the app running.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(QCoreApplication::applicationDirPath() + "/varnel-drive", options);
    age_.start();
    if (!process_.waitForStarted())
        throw DriverError("varnel-drive did not start");
}

// Closing its input tells the app that no more commands will come. It then has 30 seconds to end
// by itself before it is killed.
AppProcess::~AppProcess() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(closingMilliseconds))
        process_.kill();
    process_.waitForFinished();
}

// The lifetime counts from the start of the process: a delay of 5 seconds set at age 2 gives 7.
// The maximum stands for "not set", so later calls change nothing.
void AppProcess::killAfter(std::chrono::milliseconds delay) {
    if (lifetime_ == std::chrono::milliseconds::max())
        lifetime_ = age() + delay;
}

QJsonValue AppProcess::ask(const QJsonArray& command) {
    const QByteArray line = QJsonDocument(command).toJson(QJsonDocument::Compact);
    process_.write(line + '\n');
    QElapsedTimer waited;
    waited.start();
    while (!process_.canReadLine()) {
        // Without a planned kill this is a huge number, which is why the slice below is limited as
        // a 64-bit value before it is cast to int.
        const qint64 left = lifetime_.count() - age_.elapsed();
        if (left <= 0)
            kill();
        if (waited.elapsed() > longestCommandMilliseconds)
            failWith("The app hangs in " + line);
        const int slice = int(std::min<qint64>(left, longestCommandMilliseconds));
        // waitForReadyRead() also returns false when the time is merely up, so the state must tell
        // whether the app has ended. After a timeout the loop checks both limits again.
        if (!process_.waitForReadyRead(slice) && process_.state() != QProcess::Running)
            failWith("The app ended in " + line);
    }
    lastWords_ = (lastWords_ + process_.readAllStandardError()).right(lastWords);
    const QJsonObject answer = QJsonDocument::fromJson(process_.readLine()).object();
    // An answer that is not valid JSON parses to an empty object and so counts as a failure too.
    if (!answer["ok"].toBool())
        failWith(line + ": " + answer["error"].toString());
    return answer["value"];
}

// Leaves through the exception that ask() throws at the kill, so killAfter() must have been called
// before.
void AppProcess::idleUntilKilled() {
    for (;;)
        wait(pollSeconds);
}

QStringList AppProcess::scenes() {
    return ask({"scenes"}).toVariant().toStringList();
}

QString AppProcess::newestScene() {
    // For an empty list the index is -1, for which value() returns an empty string.
    return scenes().value(scenes().size() - 1);
}

bool AppProcess::sees(const QString& name) {
    const QJsonArray nodes = ask({"nodes"}).toArray();
    return std::ranges::any_of(nodes, [&](const QJsonValue& node) { return node["name"] == name; });
}

bool AppProcess::seesEnabled(const QString& name) {
    const QJsonArray nodes = ask({"nodes"}).toArray();
    return std::ranges::any_of(nodes, [&](const QJsonValue& node) {
        return node["name"] == name && node["enabled"].toBool();
    });
}

QStringList AppProcess::log() {
    return ask({"log"}).toVariant().toStringList();
}

void AppProcess::waitUntil(const std::function<bool()>& condition, const QString& what,
                           double atMostSeconds) {
    // Adds up the seconds the app was told to run, not real time. The condition is tested first,
    // so one that already holds costs no wait.
    for (double waited = 0; !condition(); waited += pollSeconds) {
        if (waited > atMostSeconds)
            failWith("Waited in vain for " + what);
        wait(pollSeconds);
    }
}

void AppProcess::kill() {
    process_.kill();
    process_.waitForFinished();
    isKilled_ = true;
    throw Killed{};
}

void AppProcess::failWith(const QString& what) {
    // The process ends first, so that the last of its standard error can be read. isKilled_ stays
    // false, which sets a failure apart from the planned kill.
    process_.kill();
    process_.waitForFinished();
    lastWords_ = (lastWords_ + process_.readAllStandardError()).right(lastWords);
    throw DriverError(what + "\nThe app's last words:\n" + lastWords_);
}

} // namespace varnel
