#include "platform/engine.h"

#include "platform/audio/microphone.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speaker.h"
#include "platform/net/http_client.h"
#include "platform/physics/simulation.h"
#include "platform/scene/camera.h"
#include "platform/scene/items.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene_stack.h"
#include "platform/scene/types.h"
#include "platform/statics.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/time/clock.h"
#include "platform/time/scheduler.h"
#include "platform/time/tweener.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_state.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QScopedValueRollback>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace varnel {
namespace {

/// Puts QML's own animations, such as a flick or a spinner, on the unscaled game clock.
class FrameAnimations : public QAnimationDriver {
public:
    FrameAnimations() { install(); }

    void step() {
        if (!isRunning())
            return;
        ++frames_;
        advance();
    }

    qint64 elapsed() const override { return frames_ * 1000 / framesPerSecond; }

protected:
    void start() override {
        frames_ = 0;
        QAnimationDriver::start();
    }

private:
    qint64 frames_ = 0;
};

bool hasGraphicsProcessor() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
#else
    return true;
#endif
}

} // namespace

struct Engine::Services {
    explicit Services(QQuickWindow& window) : input(window), scenes(window) {
        if (settings().usesRealDevices)
            speaker.emplace(mixer);
    }

    Clock clock;
    PreferenceStore preferences{"preferences.sqlite"};
    HttpClient http;
    Mixer mixer;
    std::optional<Speaker> speaker;
    Microphone microphone;
    Scheduler scheduler;
    Tweener tweener;
    FrameAnimations animations;
    Simulation physics;
    LifeCycle lifeCycle;
    InputState input;
    SceneStack scenes;
};

void Engine::prepareProcess() {
#ifdef __GLIBC__
    // Otherwise every thread that decodes a sound or a picture gets an allocation arena of its own
    // and keeps what it freed there: the resident set grows by tens of megabytes, and wanders.
    mallopt(M_ARENA_MAX, 1);
#endif
    qputenv("QT_MEDIA_BACKEND", "ffmpeg"); // The default one crashes without its plugins.
    qputenv("QSG_RENDER_LOOP", "basic");   // Everything stays on the main thread.
    // Emulated OpenGL starts slower and takes far more memory than Qt's own software renderer.
    if (!hasGraphicsProcessor())
        QQuickWindow::setSceneGraphBackend("software");
}

Engine::Engine(QQuickWindow& window, Settings settings) {
    // Qt's raster engine cuts every large draw into bands of 64 lines for the global thread pool,
    // and waits for them all. Waking a thread for each band costs more processor time than the
    // bands share out: a fifth of the book menu's. One worker draws the same pixels for less.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    useSettings(std::move(settings));
    resources::mount();
    files::makePrivate();
    SceneType::registerAll();
    services_ = std::make_unique<Services>(window);
}

Engine::~Engine() {
    services_->scenes.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services_.reset();
    ResetOnExit::runAll();
}

void Engine::frame() {
    // Waiting for the keychain runs the event loop, and with it the frame timer.
    if (isInFrame_)
        return;
    const QScopedValueRollback inFrame(isInFrame_, true);
    Services& the = *services_;

    for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab})
        if (the.input.recent.keysPressed.contains(tab))
            skipCoveredControls(the.scenes.window(), tab == Qt::Key_Tab);
    for (int steps = the.clock.advance(); steps > 0; --steps) {
        the.lifeCycle.fixedUpdate();
        the.physics.step();
    }
    WorldItem::dragHeldNode();
    the.lifeCycle.update();
    the.tweener.advance(); // First, so that a routine that waited as long finds the tween done.
    the.scheduler.resumeDue(Wait::Phase::AfterUpdate);
    the.lifeCycle.lateUpdate();
    the.scheduler.resumeDue(Wait::Phase::EndOfFrame);

    the.input.recent = {};
    the.lifeCycle.destroyDoomed();
    the.scenes.applyRequests();
    the.lifeCycle.startNewcomers();
    aimCameras();
    the.animations.step();
    the.preferences.retryWhenDue(the.clock.unscaledTime());
}

} // namespace varnel
