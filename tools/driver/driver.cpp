/*
 * Starts the app in an offscreen window, steps it frame by frame and draws it into a picture in
 * memory. `prepareProcess` must come before the application object, since it chooses the platform.
 * The constructor sets up log, window and picture and then calls `open`, which `restart` uses
 * again for a new engine in the same window. The waits and scene changes go through `frame`, which
 * first lets requests, decoding and video openings finish, so that their real duration stays out
 * of game time. The log is shared by the whole process and outlives an engine.
 */
#include "driver/driver_state.h"

#include "app/startup.h"
#include "platform/audio/decoding.h"
#include "platform/audio/microphone.h"
#include "platform/audio/mixer.h"
#include "platform/net/http_client.h"
#include "platform/scene/scene_stack.h"
#include "platform/video/video_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickRenderTarget>
#include <QTimer>

namespace varnel {
namespace {

using namespace std::chrono_literals;

constexpr auto requestPatience = 2s;

/// Qt's message handler is one per process, and other threads may log too.
struct CapturedLog {
    std::mutex mutex;
    QStringList lines;
    QStringList faults;
} captured;

// Qt ends the process after a fatal message, so that one is printed at once. A fault is whatever
// is neither debug nor info and comes from a category other than `logCategory`.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        fprintf(stderr, "%s\n", qUtf8Printable(message));
    const std::scoped_lock lock(captured.mutex);
    captured.lines.append(message);
    if (type != QtDebugMsg && type != QtInfoMsg && qstrcmp(context.category, logCategory) != 0)
        captured.faults.append(message);
}

// Outside a running event loop `processEvents` leaves objects marked by `deleteLater` alive, so
// their deletion is sent separately.
void processEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Pcm soundIn(const QString& path) {
    QFile file(path);
    const AudioClip clip =
        file.open(QFile::ReadOnly) ? AudioClip::decode(path, file.readAll()) : AudioClip();
    if (!clip)
        throw DriverError("--mic needs a 16-bit WAV file: " + path);
    return clip.sound();
}

} // namespace

void Driver::prepareProcess() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    Engine::prepareProcess();
    // This backend paints without a graphics processor and can draw into a QImage, which `resize`
    // relies on.
    QQuickWindow::setSceneGraphBackend("software");
}

Driver::Driver(Options options) : state_(std::make_unique<State>()) {
    state_->options = std::move(options);
    captured.lines.clear();
    captured.faults.clear();
    qInstallMessageHandler(capture);
    resize(state_->options.size);
    // No window system activates the window, so it is told of its focus directly. Its items need
    // that to get active focus, on which `emptyField` relies.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&state_->window, &focus);
    open();
}

Driver::~Driver() {
    // The engine goes first, while the handler still collects what is logged as it closes.
    state_.reset();
    qInstallMessageHandler(nullptr);
}

void Driver::open() {
    const Options& options = state_->options;
    Settings settings = Settings::compiledIn();
    settings.serviceRoot = settings.stagingRoot = options.service;
    settings.probeAddress = options.probe.isEmpty() ? options.service : options.probe;
    settings.extraCertificate = options.certificate;
    settings.dataFolder = dataFolder();
    settings.usesRealDevices = false;

    state_->engine.emplace(state_->window, settings);
    state_->requestsGivenUp = 0;
    Mixer::current().onClipStarted = [this](const QString& name) { state_->sounds.append(name); };
    if (!options.microphone.isEmpty())
        microphone().simulate(soundIn(options.microphone));
    load(firstScene);
    frame(); // In which the first scene gives way to the login screen.
}

void Driver::restart() {
    // Taken from the old client before the engine goes and put back once the new one is open, so
    // that a replaced transport survives a restart.
    HttpClient::Transport transport = HttpClient::current().transport;
    state_->engine.reset();
    open();
    HttpClient::current().transport = std::move(transport);
}

void Driver::resize(QSize size) {
    state_->window.resize(size);
    state_->picture = QImage(size, QImage::Format_RGB32);
    state_->picture.fill(Qt::black);
    state_->window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&state_->picture));
    if (state_->engine)
        frame();
}

QString Driver::dataFolder() const {
    return state_->options.data.isEmpty() ? state_->temporaryData.path() : state_->options.data;
}

// Waits for replies in real time, but not again for a request that has already used up the
// patience. Suppose three are outstanding and one is still so at the limit: `givenUp` becomes 1,
// and the next frame waits only while more than one is out. When the laggard ends, `min` brings
// the number back to 0.
void Driver::finishRequests() {
    const HttpClient& client = HttpClient::current();
    int& givenUp = state_->requestsGivenUp;
    givenUp = std::min(givenUp, client.requestsOutstanding());
    if (client.requestsOutstanding() == givenUp)
        return;
    // Its timeout is also an event, which wakes the loop below when no reply comes.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(requestPatience);
    while (client.requestsOutstanding() > givenUp && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    givenUp = client.requestsOutstanding();
}

// Events are processed before the step for the replies and after it for what it posted. Polishing
// comes last, so that a query after the frame finds the layout that the step led to.
void Driver::frame() {
    finishRequests();
    Decoding::awaitAll();
    VideoPlayer::awaitOpening();
    processEvents();
    state_->engine->frame();
    processEvents();
    state_->renderControl.polishItems();
}

void Driver::wait(double seconds) {
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames)
        frame();
}

// The condition is tried before each frame and once more after the last, so one that already holds
// costs no time.
void Driver::waitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    for (long frames = std::lround(atMostSeconds * framesPerSecond); !condition(); --frames) {
        if (frames == 0)
            throw DriverError("Waited in vain; the scenes are " + scenes().join(", "));
        frame();
    }
}

void Driver::waitFor(const QString& target, double atMostSeconds) try {
    waitUntil([&] { return sees(target); }, atMostSeconds);
} catch (const DriverError& error) {
    throw DriverError(target + " did not appear. " + error.what());
}

void Driver::waitForScene(const QString& name, double atMostSeconds) try {
    // QStringList compares its whole last entry here, not the end of a name.
    waitUntil([&] { return scenes().endsWith(name); }, atMostSeconds);
} catch (const DriverError& error) {
    throw DriverError(name + " was not loaded. " + error.what());
}

QStringList Driver::scenes() const {
    return scenes::loaded();
}

void Driver::load(const QString& scene) {
    scenes::load(scene);
    frame();
}

void Driver::add(const QString& scene) {
    scenes::add(scene);
    frame();
}

// Runs no frame: the scene is laid out, but game time stands still.
Node Driver::loadText(const QByteArray& qml) {
    SceneStack::current().unloadAll();
    const Node root = SceneStack::current().instantiateText(
        "import QtQuick; import Varnel; import Varnel.Theme; " + qml, {});
    if (!root)
        throw DriverError(faults().join('\n'));
    state_->renderControl.polishItems();
    return root;
}

QStringList Driver::sounds() {
    return std::exchange(state_->sounds, {});
}

QStringList Driver::log() {
    const std::scoped_lock lock(captured.mutex);
    return std::exchange(captured.lines, {});
}

QStringList Driver::faults() const {
    const std::scoped_lock lock(captured.mutex);
    return captured.faults;
}

// Polish, sync and render must follow in this order. The picture returned is the driver's own, and
// the next drawing changes it.
const QImage& Driver::draw() {
    VideoPlayer::awaitPictures();
    state_->renderControl.polishItems();
    state_->renderControl.sync();
    state_->renderControl.render();
    return state_->picture;
}

void Driver::shot(const QString& file) {
    // A window draws every frame, and the software renderer shows a layer made in one frame only
    // from the next: the first drawing makes what a window would already show.
    draw();
    if (!draw().save(file, "PNG"))
        throw DriverError("Cannot write " + file);
}

} // namespace varnel
