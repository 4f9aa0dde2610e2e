#pragma once

#include "platform/scene/fields.h"

namespace varnel {

/// The shape by which a node of a World is touched. Lengths are in the node's own axes.
class Collider : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QPointF, offset, {})
    /// False lets presses through to the colliders beneath.
    SCENE_VALUE(bool, takesTaps, true)

    bool takesTapAt(Vec2 worldPoint) const {
        return takesTaps && isRunning() && covers(node().toLocal(worldPoint) - offset);
    }

protected:
    /// `point` is measured from the shape's centre.
    virtual bool covers(Vec2 point) const = 0;
};

class BoxCollider : public Collider {
    Q_OBJECT

public:
    /// The node's own size unless the scene sets one.
    SCENE_VALUE(QSizeF, size, {})

    QSizeF extent() const { return size.isValid() ? size : node().size(); }

protected:
    bool covers(Vec2 point) const override;
};

} // namespace varnel
