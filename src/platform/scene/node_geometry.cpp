/*
 * Converts positions, angles, scales and sizes between a node's own axes and its world. Points
 * pass through pixels: NodeData turns units into the item's pixels, Qt maps those to the space's
 * item, and NodeData turns them back into units there. World rotation and scale are instead
 * gathered by climbing the parents.
 */
#include "platform/scene/node.h"

#include "platform/scene/items.h"
#include "platform/scene/node_data.h"
#include "platform/scene/scene_stack.h"

namespace varnel {
namespace {

/// The item whose own axes are the world positions of `item`.
QQuickItem& spaceOf(QQuickItem& item) {
    // The search starts at the item itself, so a world is its own space.
    if (auto* world = enclosing<WorldItem>(&item))
        return *world;
    return SceneStack::current().canvas();
}

} // namespace

Vec2 Node::position() const {
    return item_ ? NodeData::of(*item()).position() : Vec2();
}

void Node::setPosition(Vec2 position) const {
    if (auto* item = itemFor("move it"))
        NodeData::of(*item).setPosition(position);
}

Vec2 Node::worldPosition() const {
    // A position is measured from the parent's pivot, so the parent converts it. Without a parent
    // it comes back unchanged.
    return parent().toWorld(position());
}

void Node::setWorldPosition(Vec2 position) const {
    setPosition(parent().toLocal(position));
}

Vec2 Node::toWorld(Vec2 local) const {
    if (!item_ || &spaceOf(*item()) == item())
        return local;
    QQuickItem& space = spaceOf(*item());
    // For a 100 by 100 item outside any world, with its pivot in the centre, local (10, 20) is
    // pixel (60, 30), since y flips.
    const QPointF pixels = item()->mapToItem(&space, NodeData::of(*item()).toPixels(local));
    return NodeData::of(space).fromPixels(pixels);
}

Vec2 Node::toLocal(Vec2 world) const {
    if (!item_ || &spaceOf(*item()) == item())
        return world;
    QQuickItem& space = spaceOf(*item());
    const QPointF pixels = item()->mapFromItem(&space, NodeData::of(space).toPixels(world));
    return NodeData::of(*item()).fromPixels(pixels);
}

QTransform Node::toWorldTransform() const {
    if (!item_)
        return {};
    const auto toPixels = [](QQuickItem& item) {
        const QPointF pivot = NodeData::of(item).toPixels({});
        const double unit = pixelsPerUnitAt(item);
        // The negative factor turns y up into y down. With 100 pixels per unit and the pivot at
        // (50, 50), the point (1, 1) lands on (150, -50).
        return QTransform(unit, 0, 0, -unit, pivot.x(), pivot.y());
    };
    QQuickItem& space = spaceOf(*item());
    // QTransform products apply from left to right: own axes to item pixels, to the space's
    // pixels, to the space's axes.
    return toPixels(*item()) * item()->itemTransform(&space, nullptr) * toPixels(space).inverted();
}

double Node::rotation() const {
    return item_ ? NodeData::of(*item()).rotation() : 0;
}

void Node::setRotation(double degrees) const {
    if (auto* item = itemFor("turn it"))
        NodeData::of(*item).setRotation(degrees);
}

double Node::worldRotation() const {
    return item_ ? rotation() + parent().worldRotation() : 0;
}

Vec2 Node::scale() const {
    return item_ ? NodeData::of(*item()).scale() : Vec2(1, 1);
}

void Node::setScale(Vec2 scale) const {
    if (auto* item = itemFor("scale it"))
        NodeData::of(*item).setScale(scale);
}

Vec2 Node::worldScale() const {
    // A missing node gives the neutral factor, which ends the climb above the topmost item. A
    // scale of (2, 1) under (0.5, 3) yields (1, 3).
    if (!item_)
        return {1, 1};
    const Vec2 own = scale();
    const Vec2 outer = parent().worldScale();
    return {own.x() * outer.x(), own.y() * outer.y()};
}

Vec2 Node::pivot() const {
    return item_ ? NodeData::of(*item()).pivot() : Vec2();
}

QSizeF Node::size() const {
    // Inside a world of 100 pixels per unit, 250 by 50 pixels read as 2.5 by 0.5; setSize()
    // multiplies by the same factor.
    return item_ ? item()->size() / pixelsPerUnitAt(*item()) : QSizeF(0, 0);
}

void Node::setSize(QSizeF size) const {
    if (auto* item = itemFor("resize it"))
        item->setSize(size * pixelsPerUnitAt(*item));
}

} // namespace varnel
