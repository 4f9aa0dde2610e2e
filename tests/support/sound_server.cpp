/*
 * Gives the window test a PulseAudio server of its own, reached through a socket in the test's
 * runtime folder, and records what is played on it. startSoundServer has to come first: it puts
 * the server's address into environment_, which run and the recorder then hand to their tools.
 */
#include "support/loudness.h"
#include "support/real_window.h"

namespace varnel {

void RealWindow::startSoundServer() {
    // GTEST_SKIP and the ASSERTs below return from this method alone, so a caller that must stop
    // too has to check for that itself.
    if (!isInstalled("pulseaudio") || !isInstalled("parec"))
        GTEST_SKIP() << "PulseAudio is not installed";
    const QString socket = runtime_.filePath("sound-server");
    environment_.insert("PULSE_SERVER", "unix:" + socket);
    environment_.insert("HOME", runtime_.path()); // Where its cookie and state go.
    sound_.setProcessEnvironment(environment_);
    sound_.setStandardOutputFile(QProcess::nullDevice());
    sound_.setStandardErrorFile(runtime_.filePath("sound-server.txt"));
    // With -n the default script is not read, so the modules are the ones named here. The
    // microphone takes its sound from the room sink and not from the speaker, so the program does
    // not hear itself.
    startChild(sound_, "pulseaudio",
               {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                "--disable-shm=yes", "-L",
                "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                "module-null-sink sink_name=speaker", "-L", "module-null-sink sink_name=room", "-L",
                "module-remap-source source_name=microphone master=room.monitor"});
    // pactl fails until the server answers, so repeating it both waits for the start and sets the
    // default sink.
    ASSERT_TRUE(eventually([&] {
        return run("pactl", {"set-default-sink", "speaker"});
    })) << "PulseAudio did not start";
    ASSERT_TRUE(run("pactl", {"set-default-source", "microphone"}));
}

bool RealWindow::run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start(program, arguments);
    // The wait is also false when the tool cannot start. An exit code means nothing after a crash,
    // hence the status first.
    return tool.waitForFinished(patienceMilliseconds) &&
           tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void RealWindow::startRecordingTheSpeaker(const QString& file) {
    recorder_.setProcessEnvironment(environment_);
    startChild(recorder_, "parec",
               {"--device=speaker.monitor", "--format=s16le",
                "--rate=" + QString::number(recordingRate), "--channels=1", "--latency-msec=20",
                file});
    ASSERT_TRUE(eventually([&] { return QFileInfo(file).size() > 0; }))
        << "The speaker's monitor could not be recorded";
}

void RealWindow::stopRecording() {
    recorder_.terminate();
    recorder_.waitForFinished();
}

} // namespace varnel
