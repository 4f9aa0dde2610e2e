#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>

#include <chrono>

namespace varnel {

/// The real app in a process of its own, run by varnel-drive and operated one command at a time.
/// At a set moment it is killed with SIGKILL, as a flat battery or the system would end it.
class AppProcess {
public:
    /// Thrown by a command that the kill cut short.
    struct Killed {};

    /// Starts varnel-drive with these options.
    explicit AppProcess(const QStringList& options);
    /// Ends it as a user would, unless it has been killed.
    ~AppProcess();
    Q_DISABLE_COPY_MOVE(AppProcess)

    /// Sets the moment of the kill, unless one is set already.
    void killAfter(std::chrono::milliseconds delay);
    std::chrono::milliseconds age() const { return std::chrono::milliseconds(age_.elapsed()); }

    /// The command's value; a command that fails throws a DriverError.
    QJsonValue ask(const QJsonArray& command);
    /// Waits until the kill, running the app meanwhile.
    void idleUntilKilled();
    bool isKilled() const { return isKilled_; }

    // The commands of varnel-drive that the stress runs use.
    void wait(double seconds) { ask({"wait", seconds}); }
    void tap(const QString& target) { ask({"tap", target}); }
    void type(const QString& target, const QString& text) { ask({"type", target, text}); }
    QStringList scenes();
    QString newestScene();
    bool sees(const QString& name);
    bool seesEnabled(const QString& name);
    QJsonValue pref(const QString& key) { return ask({"pref", key}); }
    void setPref(const QString& key, int value) { ask({"setPref", key, value}); }
    QStringList log();

    /// Runs the app until the condition holds, or fails after `atMostSeconds` of its time.
    void waitUntil(const std::function<bool()>& condition, const QString& what,
                   double atMostSeconds = 30);
    void waitFor(const QString& name) {
        waitUntil([&] { return sees(name); }, name);
    }
    void waitForScene(const QString& name) {
        waitUntil([&] { return newestScene() == name; }, "the scene " + name);
    }

private:
    [[noreturn]] void kill();
    [[noreturn]] void failWith(const QString& what);

    QProcess process_;
    QElapsedTimer age_;
    std::chrono::milliseconds lifetime_ = std::chrono::milliseconds::max();
    QByteArray lastWords_; ///< The end of its standard error.
    bool isKilled_ = false;
};

} // namespace varnel
