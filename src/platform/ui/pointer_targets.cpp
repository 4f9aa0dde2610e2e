/*
 * Ties components to their node's item, a HitFilter as its containment mask and a DragListener as
 * an event filter. A press sets the point from which moves are measured, the first real movement
 * begins the drag, and a release or a lost grab ends it.
 */
#include "platform/ui/pointer_targets.h"

#include "platform/ui/input.h"

#include <QQuickItem>

namespace varnel {

void HitFilter::onCreate() {
    node().item()->setContainmentMask(this);
}

bool HitFilter::contains(const QPointF& point) {
    const QSizeF size = node().item()->size();
    if (!QRectF({}, size).contains(point))
        return false;
    // A disabled filter accepts the whole rectangle. Otherwise y is flipped: 30 in an item 100
    // high becomes 70.
    return !isEnabled() || hits({point.x(), size.height() - point.y()}, size);
}

void DragListener::onCreate() {
    QQuickItem& item = *node().item();
    // Must be read before the left button is added below, or it would always be true.
    nodeTakesPresses_ = item.acceptedMouseButtons().testFlag(Qt::LeftButton);
    item.setAcceptedMouseButtons(item.acceptedMouseButtons() | Qt::LeftButton);
    item.installEventFilter(this);
}

bool DragListener::eventFilter(QObject*, QEvent* event) {
    if (!isRunning())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        lastPoint_ = pointer::position();
        node().item()->setKeepMouseGrab(true); // Or a scroller around it would take the drag.
        event->accept();
        return !nodeTakesPresses_; // A plain item would turn the press down.
    case QEvent::MouseMove: follow(); return true;
    case QEvent::MouseButtonRelease:
    case QEvent::UngrabMouse:
        // Clearing the flag here ends a drag once, even if an ungrab follows the release.
        if (std::exchange(isDragging_, false))
            onEndDrag();
        return false;
    default: return false;
    }
}

void DragListener::follow() {
    const Vec2 delta = pointer::position() - std::exchange(lastPoint_, pointer::position());
    if (delta.isNull())
        return;
    if (!std::exchange(isDragging_, true))
        onBeginDrag();
    onDrag(delta);
}

} // namespace varnel
