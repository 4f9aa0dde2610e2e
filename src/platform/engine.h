#pragma once

#include "platform/settings.h"

#include <memory>

class QQuickWindow;

namespace varnel {

/// One run of the app in a window. It owns every service and does nothing between calls of frame().
class Engine {
public:
    /// Chooses Qt's back ends. Call it before the application object is made.
    static void prepareProcess();

    Engine(QQuickWindow& window, Settings settings);
    ~Engine();

    /// Moves the game on by a sixtieth of a second.
    void frame();

private:
    struct Services;
    std::unique_ptr<Services> services_;
    bool isInFrame_ = false;
};

/// Opens the app's window on a scene and runs it in real time until the window is closed.
int runInWindow(int argc, char** argv, const QString& firstScene);

} // namespace varnel
