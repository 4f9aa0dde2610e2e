/*
 * Turns the renderer's properties into a LineShape and lets lineMesh() build the quads.
 */
#include "shared/lines/ui_line_renderer.h"

#include "platform/scene/types.h"
#include "shared/lines/line_mesh.h"

namespace varnel {

SCENE_TYPE(UILineRenderer_52_5)
SCENE_TYPE(UILineRenderer_Personal)

void UILineRenderer::setPointList(const QVariantList& points) {
    Points.clear();
    for (const QVariant& point : points)
        Points += point.toPointF();
    // Emitted once, after the list is complete.
    emit changed();
}

Mesh UILineRenderer::buildMesh(const QRectF& area) {
    const Vec2 size = relativeSize ? Vec2(area.width(), area.height()) : Vec2(1, 1);
    const Vec2 margin = UseMargins ? Margin : Vec2();
    // Half the margin goes on each side. With relative points, a width of 200 and a margin of 20,
    // x = 0 is drawn at 10 and x = 1 at 10 + 180 = 190.
    return lineMesh({.points = Points,
                     .thickness = LineThickness,
                     .capLength = capLength_,
                     .scale = size - margin,
                     .offset = Vec2(area.x(), area.y()) + margin / 2});
}

Mesh UILineRenderer_Personal::buildMesh(const QRectF& area) {
    if (Points.size() < 2)
        Points = {Vec2(0, 0), Vec2(1, 1)};
    return UILineRenderer::buildMesh(area);
}

} // namespace varnel
