/*
 * Keeps running colliders registered with the Simulation and derives both tap tests and bounds
 * from outline(), which each shape computes afresh from its fields. Outlines are centred on the
 * shape, so code that uses one has to account for the offset itself.
 */
#include "platform/physics/collider.h"

#include "platform/physics/simulation.h"
#include "platform/scene/types.h"

namespace varnel {

SCENE_TYPE(BoxCollider)
SCENE_TYPE(CircleCollider)
SCENE_TYPE(PolygonCollider)

void Collider::onEnable() {
    Simulation::current().add(*this);
}

void Collider::onDisable() {
    Simulation::current().remove(*this);
}

bool Collider::covers(Vec2 point) const {
    const Outline shape = outline();
    // The offset is already taken off, so a circle's centre is the origin here. A polygon without
    // points covers nothing.
    return shape.points.size() == 1 ? length(point) <= shape.radius
                                    : shape.points.containsPoint(point, Qt::WindingFill);
}

QRectF Collider::boundsIn(const Node& frame) const {
    const Outline shape = outline();
    QPolygonF corners;
    for (const Vec2 corner : shape.points)
        corners << frame.toLocal(node().toWorld(corner + offset));
    const double radius = shape.radius * node().worldScale().x();
    return corners.boundingRect().adjusted(-radius, -radius, radius, radius);
}

Collider::Outline BoxCollider::outline() const {
    const double x = extent().width() / 2;
    const double y = extent().height() / 2;
    // An extent of 2 by 1 gives corners from (-1, -0.5) to (1, 0.5).
    return {QPolygonF({Vec2(-x, -y), Vec2(x, -y), Vec2(x, y), Vec2(-x, y)})};
}

Collider::Outline PolygonCollider::outline() const {
    Outline shape;
    for (const QVariant& point : points)
        shape.points.append(point.toPointF());
    return shape;
}

} // namespace varnel
