/*
 * Turns the window's events into state that components can poll through the pointer and keyboard
 * functions. The filter runs before the window handles an event: it records the pointer, the keys
 * and the typed text, then lets the event pass, except for an extra finger while multi-touch is
 * off. What is held now is kept apart from what happened in `recent`, to which the handlers only
 * add.
 */
#include "platform/ui/input.h"

#include "platform/scene/node_data.h"
#include "platform/scene/scene_stack.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_state.h"

namespace varnel {

bool InputState::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        // `buttons()` is the state after the event, so releasing the left button reads as up,
        // while other buttons leave the pointer's state alone.
        movePointer(mouse.position(), mouse.buttons().testFlag(Qt::LeftButton));
        return false;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return touch(*static_cast<QTouchEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: key(*static_cast<QKeyEvent*>(event)); return false;
    // A cancelled touch brings no release of its own, so the pointer is let go where it last was.
    case QEvent::TouchCancel: movePointer(windowPosition, false); return false;
    // Releases that follow may go to another window; without this a held key would stay down.
    case QEvent::FocusOut: keysDown.clear(); return false;
    default: return false;
    }
}

void InputState::movePointer(QPointF position, bool isDown) {
    windowPosition = position;
    // Plain moves end here. A press and a release before the next read set both flags, so a quick
    // tap is not lost.
    if (std::exchange(pointerIsDown, isDown) == isDown)
        return;
    (isDown ? recent.pressed : recent.released) = true;
    if (isDown)
        pressIsOnWorld = false; // Until a World receives this same event.
}

/// Returns true to swallow the event.
bool InputState::touch(const QTouchEvent& event) {
    if (event.points().isEmpty())
        return false;
    const QEventPoint& first = event.points().first();
    movePointer(first.position(), first.state() != QEventPoint::Released);
    // A TouchUpdate with a newly pressed point is a further finger; the first one comes as
    // TouchBegin and is never swallowed.
    const bool addsFinger = event.type() == QEvent::TouchUpdate && event.isBeginEvent();
    return addsFinger && !multiTouch;
}

void InputState::key(const QKeyEvent& event) {
    const bool isPress = event.type() == QEvent::KeyPress;
    if (isPress) {
        recent.typed += event.text();
        // Must happen here, before the window delivers the key to the focused control.
        dropUnreachableFocus(SceneStack::current().window());
    }
    // Repeats add to the typed text above but do not count as new presses.
    if (event.isAutoRepeat())
        return;
    if (isPress) {
        recent.keysPressed.insert(event.key());
        keysDown.insert(event.key());
    } else {
        keysDown.remove(event.key());
    }
}

Vec2 pointer::position() {
    QQuickItem& canvas = SceneStack::current().canvas();
    const QPointF pixels = canvas.mapFromScene(InputState::current().windowPosition);
    return NodeData::of(canvas).fromPixels(pixels);
}

bool pointer::isDown() {
    return InputState::current().pointerIsDown;
}

bool pointer::wentDown() {
    return InputState::current().recent.pressed;
}

bool pointer::wentUp() {
    return InputState::current().recent.released;
}

bool pointer::isOnWorld() {
    return InputState::current().pressIsOnWorld;
}

void pointer::setMultiTouch(bool enabled) {
    InputState::current().multiTouch = enabled;
}

bool keyboard::isDown(Qt::Key key) {
    // `wentDown` covers a key pressed and released between two reads, which has already left
    // `keysDown`.
    return InputState::current().keysDown.contains(key) || wentDown(key);
}

bool keyboard::wentDown(Qt::Key key) {
    return InputState::current().recent.keysPressed.contains(key);
}

void keyboard::neverShowFor(const Node& field) {
    if (QQuickItem* item = field.item())
        item->setFlag(QQuickItem::ItemAcceptsInputMethod, false);
}

QString keyboard::typedText() {
    return InputState::current().recent.typed;
}

} // namespace varnel
