#pragma once

#include "platform/scene/component.h"

// Components that change how an interface element meets the pointer.

namespace varnel {

/// Decides which points of its node's rectangle belong to the node. A press on any other point
/// reaches what lies beneath.
class HitFilter : public Component {
    Q_OBJECT

public:
    /// What Qt asks a containment mask; `point` is in the item's pixels.
    Q_INVOKABLE bool contains(const QPointF& point);

protected:
    /// `point` is measured from the lower left corner of a rectangle of that size.
    virtual bool hits(Vec2 point, QSizeF size) = 0;
    void onCreate() override;
};

/// Hears of the pointer being dragged after a press on its node.
class DragListener : public Component {
    Q_OBJECT

protected:
    virtual void onBeginDrag() = 0;
    /// `delta` is the movement since the last call, in canvas pixels.
    virtual void onDrag(Vec2 delta) = 0;
    virtual void onEndDrag() = 0;

    void onCreate() override;
    bool eventFilter(QObject* item, QEvent* event) override;

private:
    void follow();

    Vec2 lastPoint_;
    bool isDragging_ = false;
    bool nodeTakesPresses_ = false;
};

} // namespace varnel
