#pragma once

class QQuickWindow;

namespace varnel {

/// Qt's Tab key also visits controls that lie under a dialog or an overlay. Called after it, this
/// moves the focus on to the next control that a finger could reach too.
void skipCoveredControls(QQuickWindow& window, bool forwards);

/// A control keeps Qt's focus when it is hidden, and a button when it is covered, so that Return
/// would still press it. Called before a key is delivered, this takes the focus from such a one.
void dropUnreachableFocus(QQuickWindow& window);

} // namespace varnel
