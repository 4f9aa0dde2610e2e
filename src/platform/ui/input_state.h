/*
 * Holds the input state that the window's event filter writes and the polling functions read, as
 * plain public fields.
 */
#pragma once

#include "platform/service.h"

#include <QObject>
#include <QPointF>
#include <QSet>

class QKeyEvent;
class QTouchEvent;

namespace varnel {

/// Watches the window's events and keeps them for the next frame to read.
class InputState : public QObject, public Service<InputState> {
public:
    explicit InputState(QObject& window) { window.installEventFilter(this); }

    // Events gathered since the last frame, kept even if the key or pointer is up again by then.
    struct SinceLastFrame {
        bool pressed = false;
        bool released = false;
        QSet<int> keysPressed;
        QString typed;
    };

    SinceLastFrame recent;
    // In the window's coordinates; `pointer::position` converts it to the canvas.
    QPointF windowPosition;
    QSet<int> keysDown;
    bool pointerIsDown = false;
    bool pressIsOnWorld = false;
    bool multiTouch = true;

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void movePointer(QPointF position, bool isDown);
    bool touch(const QTouchEvent& event);
    void key(const QKeyEvent& event);
};

} // namespace varnel
