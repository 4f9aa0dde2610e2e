#pragma once

class QQuickWindow;

namespace varnel {

/// Qt's Tab key also visits controls that lie under a dialog or an overlay. Called after it, this
/// moves the focus on to the next control that a finger could reach too.
void skipCoveredControls(QQuickWindow& window, bool forwards);

} // namespace varnel
