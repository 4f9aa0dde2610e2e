#pragma once

#include "platform/scene/fields.h"

#include <QPolygonF>

namespace varnel {

/// The shape by which a node of a World is touched, by the pointer and by bodies (see Body).
/// Lengths are in the node's own axes.
class Collider : public Component {
    Q_OBJECT

public:
    /// A convex polygon or, with one point, the circle around it; from the shape's centre.
    struct Outline {
        QPolygonF points;
        double radius = 0;

        bool operator==(const Outline&) const = default;
    };

    SCENE_VALUE(QPointF, offset, {})
    /// False lets presses through to the colliders beneath.
    SCENE_VALUE(bool, takesTaps, true)
    /// A trigger reports what enters it and stops nothing.
    SCENE_VALUE(bool, isTrigger, false)
    SCENE_VALUE(double, friction, 0.4)
    /// The share of its speed with which a body leaves after a hit.
    SCENE_VALUE(double, bounciness, 0)

    bool takesTapAt(Vec2 worldPoint) const {
        return takesTaps && isRunning() && covers(node().toLocal(worldPoint) - offset);
    }

    virtual Outline outline() const = 0;
    /// The box around the shape, in the axes of `frame`.
    QRectF boundsIn(const Node& frame) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool covers(Vec2 point) const;
};

class BoxCollider : public Collider {
    Q_OBJECT

public:
    /// The node's own size unless the scene sets one.
    SCENE_VALUE(QSizeF, size, {})

    QSizeF extent() const { return size.isValid() ? size : node().size(); }
    Outline outline() const override;
};

class CircleCollider : public Collider {
    Q_OBJECT

public:
    SCENE_VALUE(double, radius, 0.5)

    Outline outline() const override { return {QPolygonF({Vec2()}), radius}; }
};

class PolygonCollider : public Collider {
    Q_OBJECT

public:
    /// Three to eight corners of a convex shape, in order. Use several colliders for other shapes.
    SCENE_VALUE(QVariantList, points, {})

    Outline outline() const override;
};

} // namespace varnel
