#pragma once

#include "platform/vec2.h"

#include <QString>

// The pointer (the mouse, or the first finger) and the keys, for components that ask every frame.
// They report every event, whatever widget it fell on.

namespace varnel {

class Node;

namespace pointer {

/// Canvas pixels from the lower left corner.
Vec2 position();
bool isDown();
bool wentDown();
bool wentUp();
/// The latest press fell on a World and not on the interface over it.
bool isOnWorld();
/// While off, every finger but the first is ignored.
void setMultiTouch(bool enabled);

} // namespace pointer

namespace keyboard {

bool isDown(Qt::Key key);
bool wentDown(Qt::Key key);
/// What was typed since the last frame.
QString typedText();
/// The field still takes real keys, but the device opens no keyboard on the screen for it.
void neverShowFor(const Node& field);

} // namespace keyboard
} // namespace varnel
