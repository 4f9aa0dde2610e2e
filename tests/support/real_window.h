#pragma once

#include "support/menu_journey.h"

#include <QLockFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace varnel {

/// The real program in a real X window, operated through the X server's own mouse and keyboard,
/// beside the driver's copy of the app, which a step ahead shows what each control must look like
/// before it is clicked. Unlike the other journeys it runs on the wall clock, so it polls with a
/// generous patience.
class RealWindow : public MenuJourney {
protected:
    static constexpr int patienceMilliseconds = 15'000;
    static constexpr int signInAttempts = 3;
    /// The sentences of the lesson that the window plays.
    static constexpr auto lessonClips = "Sons/Dictation/Pallomar1/PL1_dictation_1_";
    // An account that the school is given, so that accents must survive the keyboard and the
    // request.
    static inline const QString userName = "renata.ibáñez";
    static inline const QString password = "pé-de-moça";

    void SetUp() override;
    void TearDown() override;

    static bool eventually(const std::function<bool()>& condition,
                           int patience = patienceMilliseconds);

    // The window, in real_window.cpp

    void openApp();
    void findWindow();
    /// Chooses English, waits for the opening to end and signs in.
    void signIn(const QString& user, const QString& secret);
    /// From the opening to the module choice of the book, in both.
    void openModuleChoice();
    /// From the opening to the list of the book's activities, in both.
    void openActivityList();
    void openFirstLesson();
    void openFirstDictation();

    /// Whether the window shows the target as the driver's copy does now.
    bool looksAsInTheCopy(const QString& target);
    void waitUntilShown(const QString& target);
    /// Types into the window's field until it shows the text as the copy's field does. The window
    /// may lag the copy and still be speaking, with its field locked, when the copy is ready.
    void typeInWindow(const QString& text);
    /// Clicks the target once the window shows it as the driver's copy does, then taps it in the
    /// copy too.
    void clickInBoth(const QString& target);
    void click(const QString& target);

    /// The window's next sentence, as its log names it; empty when none starts in time.
    QString nextClip();
    QString preference(const QString& key) const;
    /// What the school holds under a recording's name; empty until it arrives.
    QByteArray storedRecording(const QString& name) const;

    // The sound server, in sound_server.cpp

    /// A sound server of our own, whose speaker is heard only by a recorder.
    void startSoundServer();
    /// Runs a tool of the sound server, such as paplay, to its end; false when it fails.
    bool run(const QString& program, const QStringList& arguments);
    /// Returns once the recorder is running: the monitor gives samples, silent ones too, at once.
    void startRecordingTheSpeaker(const QString& file);
    void stopRecording();

    QUrl root_;
    QLockFile portLock_{QDir::temp().filePath("varnel-window-test.lock")};
    QTemporaryDir schoolData_;
    QTemporaryDir appData_;
    QTemporaryDir runtime_; // Made for its owner alone, as the runtime folder must be.
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess school_;
    QProcess display_;
    QProcess sound_;
    QProcess recorder_;
    QProcess app_;
    QString window_;
    QPoint windowAt_;
    QByteArray output_;
    double lastDifference_ = 255;
    qsizetype clipsTaken_ = 0;

private:
    static bool isInstalled(const QString& program);
    /// A child process that ends with the test, even when the test crashes.
    static void startChild(QProcess& process, const QString& program, const QStringList& arguments);
    /// The first line that the process prints, such as an address; empty when none comes in time.
    static QString firstLine(QProcess& process);

    /// What the X server shows in the window now; null when it cannot be read.
    QImage windowPicture();
    bool xdotool(const QStringList& arguments);
    void typeText(const QString& text);
    /// The lesson's sentences that the window has started, in order.
    QStringList startedClips() const;
    QString logFile() const;
};

} // namespace varnel
