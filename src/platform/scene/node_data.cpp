#include "platform/scene/node_data.h"

#include "platform/scene/items.h"

#include <QMatrix4x4>

namespace varnel {
namespace {

/// Below a fiftieth of its size on either axis a node is at most a speck, seen for a frame of a
/// tween, and is not drawn at all. Qt's raster engine cannot draw a colour glyph of less than half
/// a pixel, which an emoji of 40 pixels becomes at that scale in the smallest window.
constexpr double smallestDrawnScale = 0.02;

bool isTooSmallToSee(Vec2 scale) {
    // A back ease dips below zero on both axes. That should show nothing rather than a tiny
    // upside-down copy, on which Qt's software renderer also overruns its buffer.
    const bool undershoots = scale.x() < 0 && scale.y() < 0;
    return undershoots || std::abs(scale.x()) < smallestDrawnScale ||
           std::abs(scale.y()) < smallestDrawnScale;
}

} // namespace

NodeData::NodeData(QQuickItem& item) : QQuickTransform(&item), item_(item) {
    connect(&item, &QQuickItem::widthChanged, this, &NodeData::pivotMoved);
    connect(&item, &QQuickItem::heightChanged, this, &NodeData::pivotMoved);
    connect(&item, &QQuickItem::parentChanged, this, &NodeData::followParent);
    connect(this, &NodeData::pivotMoved, this, [this] {
        place();
        update();
    });
}

NodeData* NodeData::qmlAttachedProperties(QObject* item) {
    auto* quickItem = qobject_cast<QQuickItem*>(item);
    return quickItem ? new NodeData(*quickItem) : nullptr;
}

NodeData& NodeData::of(QQuickItem& item) {
    return *static_cast<NodeData*>(qmlAttachedPropertiesObject<NodeData>(&item));
}

bool NodeData::isActiveSelf() const {
    // Qt tells only whether an item is visible in effect, which settles it under a visible parent.
    const QQuickItem* parent = item_.parentItem();
    return parent && parent->isVisible() ? item_.isVisible() : active_;
}

void NodeData::setActive(bool active) {
    active_ = active;
    item_.setVisible(active);
}

Vec2 NodeData::position() const {
    if (!item_.parentItem())
        return placedAt_.value_or(Vec2());
    const Vec2 actual = of(*item_.parentItem()).fromPixels(item_.position() + pivotPixels());
    // Give back the very numbers that were set, unless a layout has moved the item since.
    constexpr double roundingError = 1e-9;
    return placedAt_ && distance(*placedAt_, actual) < roundingError ? *placedAt_ : actual;
}

void NodeData::setPosition(Vec2 position) {
    const bool wasPlaced = placedAt_.has_value();
    placedAt_ = position;
    wasPlaced ? place() : followParent();
}

void NodeData::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    emit pivotMoved();
}

void NodeData::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) == scale)
        return;
    setVanished(isTooSmallToSee(scale));
    transformChanged();
}

void NodeData::setRotation(double degrees) {
    if (std::exchange(degrees_, degrees) != degrees)
        transformChanged();
}

QQuickItem* NodeData::scene() const {
    return enclosing<SceneItem>(&item_);
}

QPointF NodeData::toPixels(Vec2 local) const {
    return pivotPixels() + QPointF(local.x(), -local.y()) * pixelsPerUnitAt(item_);
}

Vec2 NodeData::fromPixels(QPointF pixels) const {
    const QPointF offset = (pixels - pivotPixels()) / pixelsPerUnitAt(item_);
    return {offset.x(), -offset.y()};
}

void NodeData::applyTo(QMatrix4x4* matrix) const {
    const QVector3D pivot(pivotPixels());
    matrix->translate(pivot);
    matrix->rotate(static_cast<float>(-degrees_), 0, 0, 1);
    // Drawn at a scale of zero, the node covers no pixel, so the renderer skips it.
    const bool isVanished = inputWhenSeen_.has_value();
    matrix->scale(isVanished ? 0 : float(scale_.x()), isVanished ? 0 : float(scale_.y()));
    matrix->translate(-pivot);
}

QPointF NodeData::pivotPixels() const {
    return {pivot_.x() * item_.width(), (1 - pivot_.y()) * item_.height()};
}

void NodeData::followParent() {
    disconnect(parentResized_);
    if (placedAt_ && item_.parentItem())
        parentResized_ =
            connect(&of(*item_.parentItem()), &NodeData::pivotMoved, this, &NodeData::place);
    place();
}

void NodeData::place() {
    if (placedAt_ && item_.parentItem())
        item_.setPosition(of(*item_.parentItem()).toPixels(*placedAt_) - pivotPixels());
}

void NodeData::setVanished(bool isVanished) {
    if (isVanished == inputWhenSeen_.has_value())
        return;
    if (isVanished) {
        // Qt cannot invert a scale of zero and would hit-test the children at their full size at
        // the window's corner, so the item clips them to a mask that holds no point.
        inputWhenSeen_ = {item_.clip(), item_.containmentMask()};
        item_.setClip(true);
        item_.setContainmentMask(this);
        return;
    }
    item_.setClip(inputWhenSeen_->clips);
    if (item_.containmentMask() == this)
        item_.setContainmentMask(inputWhenSeen_->mask);
    inputWhenSeen_.reset();
}

void NodeData::transformChanged() {
    if (!std::exchange(isTransforming_, true))
        appendToItem(&item_);
    update();
}

} // namespace varnel
