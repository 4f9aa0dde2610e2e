/*
 * Opens the game's window and keeps the engine's frames in step with real time. The application
 * object comes first, then the window, then the engine that draws into it; one frame runs before
 * the window is shown. From then on the Pacer's timer, set anew after each batch of frames, drives
 * everything from inside exec().
 */
#include "platform/engine.h"

#include "platform/scene/scenes.h"
#include "platform/time/clock.h"
#include "platform/ui/artwork.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QTimer>

namespace varnel {
namespace {

constexpr QSize firstWindowSize{1280, 720};
constexpr QSize smallestWindowSize{640, 360};
constexpr QSize iconSize{128, 128};
constexpr QRgb marginColor = 0x1F2A44;

/// Runs the engine's frames as real time passes.
class Pacer {
public:
    explicit Pacer(Engine& engine) : engine_(engine) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout([this] { runDueFrames(); });
        timer_.start(0);
        realTime_.start();
    }

private:
    /// After a longer stall the game goes on from where it was instead of racing to catch up.
    static constexpr qint64 mostFramesAtOnce = 5;

    void runDueFrames() {
        const qint64 due = realTime_.elapsed() * framesPerSecond / 1000 + 1;
        // All due frames count as done even if fewer are run: when 20 are late, 5 run and 15 are
        // dropped for good.
        const qint64 late = due - std::exchange(framesDone_, due);
        for (qint64 i = 0; i < std::min(late, mostFramesAtOnce); ++i)
            engine_.frame();
        // Rounded up, so that the timer does not wake just before a frame is due: at 60 frames a
        // second, 7 done frames give 117 ms, whereas at 116 ms still only 7 are due.
        const qint64 nextAtMilliseconds = (due * 1000 + framesPerSecond - 1) / framesPerSecond;
        timer_.start(static_cast<int>(std::max(0LL, nextAtMilliseconds - realTime_.elapsed())));
    }

    Engine& engine_;
    QTimer timer_;
    QElapsedTimer realTime_;
    qint64 framesDone_ = 0;
};

} // namespace

int runInWindow(int argc, char** argv, const QString& firstScene) {
    Engine::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Varnel");

    QQuickWindow window;
    window.setTitle("Varnel");
    window.setColor(marginColor);
    window.setMinimumSize(smallestWindowSize);
    window.resize(firstWindowSize);

    Engine engine(window, Settings::compiledIn());
    scenes::load(firstScene);
    engine.frame();
    window.setIcon(QPixmap::fromImage(artwork::render("theme/icon", iconSize)));
    window.show();

    // Declared after the engine, so it is destroyed first and its reference never dangles.
    Pacer pacer(engine);
    return QGuiApplication::exec();
}

} // namespace varnel
