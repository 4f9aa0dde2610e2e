// The real program in a real X window, operated through the X server's own mouse and keyboard.
// Unlike the other journeys it runs on the wall clock, so it polls with a generous patience.

#include "support/activity_play.h"
#include "support/menu_journey.h"

#include "activities/dictation/data_dictation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/microphone.h"
#include "platform/audio/wav.h"
#include "platform/settings.h"
#include "progress/keys.h"
#include "school/certificate.h"
#include "school/school.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImage>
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
#include <QtEndian>

#include <csignal>
#include <span>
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
constexpr int typingAttempts = 3;
/// A screen that animates in, or a clip that must end first, may take this long on a busy machine.
constexpr int screenPatienceMilliseconds = 45'000;
/// The mean difference of a control's pixels from the driver's copy, out of 255, below which the
/// window shows that control as the copy does. Both draw with the same renderer, so the same look
/// differs by almost nothing and another look by far more.
constexpr double sameLookLimit = 12;

constexpr int book = 10; // Pallomar 1
/// The sentences of the lesson that the window plays.
constexpr auto lessonClips = "Sons/Dictation/Pallomar1/PL1_dictation_1_";

bool isInstalled(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool eventually(const std::function<bool()>& condition, int patience = patienceMilliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > patience)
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

/// The first column of the first row that the query finds in an SQLite file; null when none.
QVariant storedValue(const QString& file, const QString& select, const QString& key) {
    const QString connection = QUuid::createUuid().toString();
    QVariant value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(file);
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

bool anyFileHolds(const QString& folder, const QByteArray& text) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (QFile file(files.next()); file.open(QFile::ReadOnly) && file.readAll().contains(text))
            return true;
    return false;
}

/// Mean difference of the two pictures' colours, from 0 to 255; 255 when their sizes differ.
double difference(const QImage& one, const QImage& other) {
    if (one.size() != other.size() || one.isNull())
        return 255;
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
    return double(sum) / (3.0 * a.width() * a.height());
}

/// The sentence whose clip is ".../PL1_dictation_1_7": the first spelling of the lesson's eighth.
QString sentenceOfClip(const QString& file) {
    const QStringList parts = QFileInfo(file).completeBaseName().split('_');
    if (parts.size() != 4)
        return {};
    const dataDictation bank;
    for (const dataDictation::Livro& livro : bank.livros)
        if (livro.sigla == parts[0] + '_' + parts[1] + '_')
            return livro.respostas.value(parts[2].toInt() - 1).value(parts[3].toInt()).value(0);
    return {};
}

/// Softer samples are silence, as in the pauses of a clip.
constexpr float whisper = 0.02f;
/// Longer than the pauses between words, shorter than that between a tap's sound and the sentence
/// that follows it.
constexpr double longestPauseSeconds = 0.5;
constexpr int recordingRate = 44100; ///< Hz

bool isLoud(float sample) {
    return std::abs(sample) > whisper;
}

/// The longest loud part of a sound: loud samples with no pause longer than the longest between
/// them.
struct Loudness {
    double seconds = 0;
    double rootMeanSquare = 0;
};

Loudness loudnessOf(std::span<const float> samples, int rate) {
    const auto longestPause = std::ptrdiff_t(longestPauseSeconds * rate);
    std::span<const float> longest;
    for (auto first = std::find_if(samples.begin(), samples.end(), isLoud);
         first != samples.end();) {
        auto last = first;
        for (auto next = std::find_if(first, samples.end(), isLoud);
             next != samples.end() && next - last <= longestPause;
             next = std::find_if(next + 1, samples.end(), isLoud))
            last = next + 1;
        if (last - first > std::ssize(longest))
            longest = std::span(first, last);
        first = std::find_if(last, samples.end(), isLoud);
    }
    if (longest.empty())
        return {};
    double sum = 0;
    for (const float sample : longest)
        sum += double(sample) * sample;
    return {double(longest.size()) / rate, std::sqrt(sum / double(longest.size()))};
}

/// Whether the sound has been quiet for longer than a pause, so that its loud part has ended.
bool endsInSilence(std::span<const float> samples, int rate) {
    const auto longestPause = std::size_t(longestPauseSeconds * rate);
    return samples.size() > longestPause &&
           std::ranges::none_of(samples.last(longestPause), isLoud);
}

/// Raw 16-bit mono samples, as parec records them.
std::vector<float> samplesIn(const QString& file) {
    QFile raw(file);
    const QByteArray bytes = raw.open(QFile::ReadOnly) ? raw.readAll() : QByteArray();
    std::vector<float> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(qFromLittleEndian<qint16>(bytes.constData() + 2 * i)) / INT16_MAX;
    return samples;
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

class RealWindow : public MenuJourney {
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
        if (!portLock_.tryLock(20 * patienceMilliseconds))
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
        for (QProcess* process : {&recorder_, &app_, &sound_, &display_, &school_}) {
            process->terminate();
            process->waitForFinished();
        }
        MenuJourney::TearDown();
    }

    void findWindow() {
        ASSERT_TRUE(eventually([&] {
            return xdotool({"search", "--onlyvisible", "--name", "^Varnel$"});
        }));
        window_ = output_.split('\n').first();
        ASSERT_TRUE(xdotool({"getwindowgeometry", "--shell", window_}));
        for (const QByteArray& line : output_.split('\n'))
            if (line.startsWith("X="))
                windowAt_.setX(line.mid(2).toInt());
            else if (line.startsWith("Y="))
                windowAt_.setY(line.mid(2).toInt());
    }

    /// A sound server of our own, whose speaker is heard only by a recorder.
    void startSoundServer() {
        if (!isInstalled("pulseaudio") || !isInstalled("parec"))
            GTEST_SKIP() << "PulseAudio is not installed";
        const QString socket = runtime_.filePath("sound-server");
        environment_.insert("PULSE_SERVER", "unix:" + socket);
        environment_.insert("HOME", runtime_.path()); // Where its cookie and state go.
        sound_.setProcessEnvironment(environment_);
        sound_.setStandardOutputFile(QProcess::nullDevice());
        sound_.setStandardErrorFile(runtime_.filePath("sound-server.txt"));
        startChild(sound_, "pulseaudio",
                   {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                    "--disable-shm=yes", "-L",
                    "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                    "module-null-sink sink_name=speaker", "-L", "module-null-sink sink_name=room",
                    "-L", "module-remap-source source_name=microphone master=room.monitor"});
        ASSERT_TRUE(eventually([&] {
            return run("pactl", {"set-default-sink", "speaker"});
        })) << "PulseAudio did not start";
        ASSERT_TRUE(run("pactl", {"set-default-source", "microphone"}));
    }

    bool run(const QString& program, const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(program, arguments);
        return tool.waitForFinished(patienceMilliseconds) &&
               tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    /// Returns once the recorder is running: the monitor gives samples, silent ones too, at once.
    void startRecordingTheSpeaker(const QString& file) {
        recorder_.setProcessEnvironment(environment_);
        startChild(recorder_, "parec",
                   {"--device=speaker.monitor", "--format=s16le",
                    "--rate=" + QString::number(recordingRate), "--channels=1", "--latency-msec=20",
                    file});
        ASSERT_TRUE(eventually([&] { return QFileInfo(file).size() > 0; }))
            << "The speaker's monitor could not be recorded";
    }

    /// What the school holds under a recording's name; empty until it arrives.
    QByteArray storedRecording(const QString& name) const {
        return storedValue(schoolData_.filePath("school.sqlite"),
                           "SELECT wav FROM recordings WHERE name = ?", name)
            .toByteArray();
    }

    void stopRecording() {
        recorder_.terminate();
        recorder_.waitForFinished();
    }

    /// Chooses English, waits for the opening to end and signs in.
    void signIn(const QString& user, const QString& secret) {
        QElapsedTimer sinceShown;
        sinceShown.start();
        click("flagEnglish");
        EXPECT_TRUE(eventually([&] { return preference("Quintaro_idiomaSel") == "1"; }));
        QThread::msleep(std::max<qint64>(0, formShownMilliseconds - sinceShown.elapsed()));
        // A machine busy enough to slow the frames slows the opening too: then the form is typed
        // again.
        bool entered = false;
        for (int attempt = 0; attempt < signInAttempts && !entered; ++attempt) {
            click("txtLogUser");
            ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
            typeText(user);
            ASSERT_TRUE(xdotool({"key", "Tab", "ctrl+a"}));
            typeText(secret);
            click("BtnEntrar");
            entered = eventually([&] { return preference("tipoUsuario") == "N"; });
        }
        ASSERT_TRUE(entered) << "The app did not enter"; // Both accounts are pupils'.
    }

    /// What the X server shows in the window now; null when it cannot be read.
    QImage windowPicture() {
        QProcess grab;
        grab.setProcessEnvironment(environment_);
        grab.start("ffmpeg",
                   {"-loglevel", "error", "-f", "x11grab", "-i", environment_.value("DISPLAY"),
                    "-frames:v", "1", "-c:v", "png", "-f", "image2pipe", "-"});
        if (!grab.waitForFinished(patienceMilliseconds))
            return {};
        return QImage::fromData(grab.readAllStandardOutput(), "PNG");
    }

    /// Whether the window shows the target as the driver's copy does now.
    bool looksAsInTheCopy(const QString& target) {
        const QRect area = app.areaOf(target).toAlignedRect();
        const QImage expected = app.draw().copy(area);
        lastDifference_ = difference(windowPicture().copy(area.translated(windowAt_)), expected);
        return lastDifference_ < sameLookLimit;
    }

    void waitUntilShown(const QString& target) {
        ASSERT_TRUE(
            eventually([&] { return looksAsInTheCopy(target); }, screenPatienceMilliseconds))
            << "The window does not show " << target.toStdString() << " as the copy does; they "
            << "differ by " << lastDifference_;
    }

    /// Types into the window's field until it shows the text as the copy's field does. The window
    /// may lag the copy and still be speaking, with its field locked, when the copy is ready.
    void typeInWindow(const QString& text) {
        const QString copysOwn = app.text("input");
        app.paste("input", text);
        bool isTyped = false;
        for (int attempt = 0; attempt < typingAttempts && !isTyped; ++attempt) {
            click("input");
            ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
            typeText(text);
            isTyped = eventually([&] { return looksAsInTheCopy("input"); }, patienceMilliseconds);
        }
        app.paste("input", copysOwn);
        ASSERT_TRUE(isTyped) << "The window's field does not show \"" << text.toStdString()
                             << "\"; they differ by " << lastDifference_;
    }

    /// Clicks the target once the window shows it as the driver's copy does, then taps it in the
    /// copy too.
    void clickInBoth(const QString& target) {
        waitUntilShown(target);
        click(target);
        app.tap(target);
    }

    /// From the opening to the module choice of the book, in both.
    void openModuleChoice() {
        waitForLoginForm();
        app.tap("flagEnglish");
        openApp();
        findWindow();
        signIn("novato", "varnel");
        submitLogin("novato");
        app.waitForScene("menuLogado");
        app.waitFor("Livro" + QString::number(book));
        app.wait(2);
        clickInBoth("Livro" + QString::number(book));
        app.waitForScene("Modulos");
        app.wait(1);
    }

    /// From the opening to the list of the book's activities, in both.
    void openActivityList() {
        openModuleChoice();
        clickInBoth("btAtividades");
        app.wait(1);
        clickInBoth("btSemAdventure");
        app.waitUntil([] { return !scenes::isLoaded("Sincronia"); });
        app.waitUntil([&] { return !app.sees("telaLoad"); });
        app.wait(1);
        waitUntilShown("text:Lesson 1");
    }

    void openFirstLesson() {
        click("text:Lesson 1");
        app.tap("text:Lesson 1");
    }

    void openFirstDictation() {
        openActivityList();
        openFirstLesson();
    }

    /// The window's next sentence, as its log names it; empty when none starts in time.
    QString nextClip() {
        QString clip;
        eventually([&] { return !(clip = startedClips().value(clipsTaken_)).isEmpty(); },
                   screenPatienceMilliseconds);
        clipsTaken_ += clip.isEmpty() ? 0 : 1;
        return clip;
    }

    /// The lesson's sentences that the window has started, in order. Other copies of the app on
    /// this machine may play the same files, so the window's own log tells which are its own.
    QStringList startedClips() const {
        static const QRegularExpression started(
            "Playing (" + QRegularExpression::escape(lessonClips) + "\\d+)\n");
        QFile log(logFile());
        const QString text = log.open(QFile::ReadOnly) ? QString::fromUtf8(log.readAll()) : "";
        QStringList clips;
        for (auto match = started.globalMatch(text); match.hasNext();)
            clips.append(match.next().captured(1));
        return clips;
    }

    QString logFile() const { return runtime_.filePath("output.txt"); }

    void openApp() {
        QProcessEnvironment environment = environment_;
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_DATA_HOME", appData_.path());
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        environment.remove("DBUS_SESSION_BUS_ADDRESS"); // Keeps the test out of the keychain.
        app_.setProcessEnvironment(environment);
        app_.setProcessChannelMode(QProcess::MergedChannels);
        app_.setStandardOutputFile(logFile());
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
        return storedValue(appData_.filePath("varnel/preferences.sqlite"),
                           "SELECT value FROM preferences WHERE key = ?", key)
            .toString();
    }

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
};

TEST_F(RealWindow, APupilSignsInWithTheMouseAndTheKeysAccentsIncluded) {
    waitForLoginForm(); // The driver's copy at the same size tells where the controls are.
    openApp();
    findWindow();
    signIn(userName, password);
    EXPECT_EQ(preference("usuarioTrilo"), userName);
    EXPECT_EQ(preference("NomeAvatar"), "Rena Rara");
    app_.terminate();
    app_.waitForFinished();
    EXPECT_FALSE(anyFileHolds(appData_.path(), password.toUtf8()));
    EXPECT_FALSE(anyFileHolds(runtime_.path(), password.toUtf8())) << "The log holds the password";
}

// The copy walks the same way a step ahead, so that each click waits for the window to show what
// the copy shows. Like the pupil, the test learns each sentence from its clip, here as the window
// starts it.
TEST_F(RealWindow, APupilTypesADictationOnTheKeyboardAndTheSchoolHearsOfIt) {
    openFirstDictation();

    for (int round = 0; round < 5; ++round) {
        const QString sentence = sentenceOfClip(nextClip());
        ASSERT_FALSE(sentence.isEmpty()) << "No sentence was heard in round " << round + 1;
        pupil::waitToType(app);
        app.wait(0.5);
        waitUntilShown("btCheck");
        ASSERT_NO_FATAL_FAILURE(typeInWindow(sentence));
        pupil::tapOut(app, pupil::sentence(app));
        clickInBoth("btCheck");
        app.waitUntil([&] { return app.sees("goRespostaCerta"); });
        app.wait(1);
        clickInBoth("btFechaRespostaCerta");
    }
    app.wait(1);
    clickInBoth("btFechaMensagem");
    app.waitForScene("SelecionaDidaticos");
    app.wait(1);
    waitUntilShown("text:Lesson 3");
    EXPECT_EQ(preference(progress::bookAndPupilKey("DICTATION_Comp1")), "100");

    const QString pupilCode = preference("CodAluno");
    app_.terminate();
    app_.waitForFinished();
    school_.terminate();
    school_.waitForFinished();
    school::School school(schoolData_.path(), settings().mediaFolder + "/school");
    const QString held = school.execute(school::Request(
        ("comando=trabalhos_aluno&usuario=" + pupilCode + "&data1=01/01/2000&data2=01/01/2100")
            .toUtf8()));
    EXPECT_THAT(held.toStdString(), testing::HasSubstr("Orvo Dictation|"));
    EXPECT_THAT(held.toStdString(), testing::HasSubstr("|Pallomar 1|100%|Lesson 1"));
}

TEST_F(RealWindow, TheSentenceComesOutOfTheSpeaker) {
    ASSERT_NO_FATAL_FAILURE(startSoundServer());
    if (IsSkipped())
        return;
    const QString recording = runtime_.filePath("speaker.raw");
    openActivityList();
    // Started before the tap, since on a busy machine the recorder may be slower than the second
    // that the sentence waits; the tap's own sound is set apart from the sentence by that second.
    ASSERT_NO_FATAL_FAILURE(startRecordingTheSpeaker(recording));
    openFirstLesson();
    const QString file = nextClip();
    ASSERT_FALSE(file.isEmpty()) << "No sentence was played";
    pupil::waitToType(app);
    app.wait(0.5);
    waitUntilShown("btCheck"); // The sentence has ended, by the game's clock.
    // The speaker runs behind that clock by its stream's latency, which a busy machine lengthens.
    EXPECT_TRUE(eventually([&] { return endsInSilence(samplesIn(recording), recordingRate); }))
        << "The speaker does not fall silent";
    stopRecording();

    const AudioClip clip = AudioClip::load(file);
    const Loudness expected = loudnessOf(clip.sound().samples, clip.sound().rate);
    const Loudness heard = loudnessOf(samplesIn(recording), recordingRate);
    SCOPED_TRACE(QString("The clip sounds for %1 s at %2, the speaker for %3 s at %4")
                     .arg(expected.seconds)
                     .arg(expected.rootMeanSquare)
                     .arg(heard.seconds)
                     .arg(heard.rootMeanSquare)
                     .toStdString());
    EXPECT_GT(expected.seconds, 0.5);
    // A busy machine may leave gaps in the stream, which only lengthen it.
    EXPECT_GT(heard.seconds, 0.95 * expected.seconds);
    EXPECT_LT(heard.seconds, 1.5 * expected.seconds + 0.5);
    EXPECT_NEAR(heard.rootMeanSquare / expected.rootMeanSquare, 1, 0.3);
}

TEST_F(RealWindow, SpeechIntoTheMicrophoneReachesTheSchool) {
    ASSERT_NO_FATAL_FAILURE(startSoundServer());
    if (IsSkipped())
        return;
    const QString item = "PL1-L1-A1-a1";
    const AudioClip speech = AudioClip::load(QString(lessonClips) + '0');
    ASSERT_TRUE(speech);
    const QString speechFile = runtime_.filePath("speech.wav");
    QFile file(speechFile);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(writeWav(speech.sound())) > 0);
    file.close();

    openModuleChoice();
    microphone().simulate(speech.sound()); // The copy hears the same, without a sound server.
    clickInBoth("btLab");
    app.waitFor("btLesson1");
    app.wait(1);
    clickInBoth("btLesson1");
    app.wait(1.3); // Its items set themselves up.
    // A lesson's items may still be setting themselves up when they first look ready.
    const QString recordButton = item + "-record";
    waitUntilShown(recordButton);
    app.tap(recordButton);
    app.waitFor("Stop_btn", 1);
    app.wait(0.5);
    bool isRecording = false;
    for (int attempt = 0; attempt < signInAttempts && !isRecording; ++attempt) {
        click(recordButton);
        isRecording = eventually([&] { return looksAsInTheCopy("Stop_btn"); });
    }
    ASSERT_TRUE(isRecording) << "The window does not record";
    ASSERT_TRUE(run("paplay", {"--device=room", speechFile}));
    clickInBoth("Stop_btn");

    const QString name = item.left(item.size() - 2) + "A-a1_" + preference("CodAluno");
    QByteArray stored;
    ASSERT_TRUE(eventually([&] { return !(stored = storedRecording(name)).isEmpty(); }))
        << "The school has no recording " << name.toStdString();
    const std::optional<Pcm> heard = readWav(stored);
    ASSERT_TRUE(heard);
    const Loudness expected = loudnessOf(speech.sound().samples, speech.sound().rate);
    const Loudness received = loudnessOf(toMono(*heard).samples, heard->rate);
    SCOPED_TRACE(QString("The speech lasts %1 s at %2, the school's take %3 s at %4")
                     .arg(expected.seconds)
                     .arg(expected.rootMeanSquare)
                     .arg(received.seconds)
                     .arg(received.rootMeanSquare)
                     .toStdString());
    EXPECT_GT(received.seconds, 0.8 * expected.seconds);
    EXPECT_NEAR(received.rootMeanSquare / expected.rootMeanSquare, 1, 0.4);
}

} // namespace
} // namespace varnel
