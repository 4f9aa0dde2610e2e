/*
 * Builds the quads of a thick line. Two cap points are added to the path, the path is scaled and
 * shifted, and each segment then becomes a quad, with a join quad between neighbours.
 */
#include "shared/lines/line_mesh.h"

namespace varnel {
namespace {

constexpr double centreColumn = 0.5;

/// Zero for points that coincide, which then get no cap.
Vec2 direction(Vec2 from, Vec2 to) {
    // Coinciding points would otherwise divide by zero.
    return from == to ? Vec2() : (to - from) / distance(from, to);
}

// Needs at least two points. A line from (0, 0) to (100, 0) with caps of 24 becomes 0, 24, 76, 100
// along x. Both caps are computed before the inserts shift the indexes.
QList<Vec2> withCapPoints(QList<Vec2> points, double capLength) {
    const Vec2 first = points.first();
    const Vec2 last = points.last();
    const Vec2 startCap = first + direction(first, points[1]) * capLength;
    const Vec2 endCap = last + direction(last, points[points.size() - 2]) * capLength;
    points.insert(1, startCap);
    points.insert(points.size() - 1, endCap);
    return points;
}

MeshQuad quad(const std::array<Vec2, 4>& corners, double fromU, double toU) {
    return {{{corners[0], {fromU, 0}},
             {corners[1], {fromU, 1}},
             {corners[2], {toU, 1}},
             {corners[3], {toU, 0}}}};
}

} // namespace

Mesh lineMesh(const LineShape& line) {
    if (line.points.size() < 2)
        return {};
    QList<Vec2> path = withCapPoints(line.points, line.capLength);
    // Scaling comes after the caps were added but before the thickness is applied, so the scale
    // stretches the caps and not the line's width.
    for (Vec2& point : path)
        point = line.offset + Vec2(line.scale.x() * point.x(), line.scale.y() * point.y());

    Mesh mesh;
    for (qsizetype k = 1; k < path.size(); ++k) {
        const Vec2 from = path[k - 1];
        const Vec2 to = path[k];
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        const Vec2 side = Vec2(-std::sin(angle), std::cos(angle)) * line.thickness / 2;
        if (!mesh.isEmpty()) { // The join fills the wedge that a bend leaves.
            // The last quad is still the previous segment here, because a join is added before its
            // own segment. Its corners 2 and 3 are that segment's end.
            const MeshQuad before = mesh.last();
            mesh += quad({before[2].position, before[3].position, from - side, from + side},
                         centreColumn, centreColumn);
        }
        mesh += quad({from - side, from + side, to + side, to - side}, k == 1 ? 0 : centreColumn,
                     k == path.size() - 1 ? 1 : centreColumn);
    }
    return mesh;
}

} // namespace varnel
