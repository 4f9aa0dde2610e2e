/*
 * Draws a line through world positions with a painted item that is a child of the component's
 * node. `setPoints` converts the points to the node's pixels and passes them to the item, which
 * fits itself around them and repaints. The item is made on the first call and reused. Colour and
 * widths are read during that call, so a later change shows at the next one.
 */
#include "platform/animation/line_drawer.h"

#include "platform/scene/items.h"
#include "platform/scene/node_data.h"
#include "platform/scene/types.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace varnel {

namespace {

class LineItem : public QQuickPaintedItem {
public:
    explicit LineItem(QQuickItem& parent) : QQuickPaintedItem(&parent) {
        setAntialiasing(true);
        // Qt Quick paints a child with negative z beneath its siblings and its parent's own
        // content.
        setZ(-1);
    }

    /// In the parent's pixels.
    void setLine(const QPolygonF& points, double startWidth, double endWidth, QColor color) {
        // The pen reaches half its width beyond a point. A margin of the full width leaves room
        // for the round caps and smoothed edges, which the item's bounds would otherwise cut off.
        const double margin = std::max(startWidth, endWidth);
        const QRect bounds =
            points.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();
        setPosition(bounds.topLeft());
        setSize(bounds.size());
        // Painting uses the item's own coordinates, so the points shift by the same rounded corner
        // that positions the item.
        points_ = points.translated(-bounds.topLeft());
        startWidth_ = startWidth;
        endWidth_ = endWidth;
        color_ = color;
        update();
    }

    void paint(QPainter* painter) override {
        // Fewer than two points draw nothing, which also keeps the divisor below from being 0.
        for (qsizetype end = 1; end < points_.size(); ++end) {
            // The width is taken at the middle of each segment: five points make four segments, at
            // 0.125, 0.375, 0.625 and 0.875 of the way from start to end width.
            const double way = (double(end) - 0.5) / double(points_.size() - 1);
            painter->setPen(
                QPen(color_, std::lerp(startWidth_, endWidth_, way), Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(points_[end - 1], points_[end]);
        }
    }

private:
    QPolygonF points_;
    double startWidth_ = 0;
    double endWidth_ = 0;
    QColor color_;
};

} // namespace

SCENE_TYPE(LineDrawer)

void LineDrawer::setPoints(QList<Vec2> points) {
    points_ = std::move(points);
    QQuickItem& holder = *node().item();
    if (!drawing_)
        drawing_ = Node(new LineItem(holder));

    // The points arrive in world space but the item lives inside the node, so the node's own
    // transform is undone first.
    const QTransform toLocal = node().toWorldTransform().inverted();
    QPolygonF pixels;
    for (const Vec2 point : std::as_const(points_))
        pixels.append(NodeData::of(holder).toPixels(toLocal.map(point)));
    // Widths are world units too and need the same change to pixels as the points.
    const double unit = pixelsPerUnitAt(holder);
    static_cast<LineItem*>(drawing_.item())
        ->setLine(pixels, startWidth * unit, endWidth * unit, color);
}

} // namespace varnel
