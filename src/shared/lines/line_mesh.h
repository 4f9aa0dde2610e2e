#pragma once

#include "platform/ui/graphic.h"

namespace varnel {

struct LineShape {
    QList<Vec2> points;
    double thickness = 2;
    double capLength = 0; ///< In the points' own units.
    Vec2 scale{1, 1};     ///< A point is drawn at offset + scale * point.
    Vec2 offset;
};

/// One strip through the points. Its first cap takes the left half of the texture, its last cap
/// the right half, and all between them the centre column. Empty with fewer than two points.
Mesh lineMesh(const LineShape& line);

} // namespace varnel
