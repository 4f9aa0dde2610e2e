#pragma once

#include "platform/vec2.h"

#include <QList>
#include <QRectF>

/// The way that the map's character takes to where the child taps: round whatever stands between.
/// Everything is in the map's axes, with y up; a box's top() is its lowest y.
namespace varnel::walking {

/// One screen's ground as a walk meets it.
struct Ground {
    /// Where the feet may go: the part of the map in view.
    QRectF area;
    /// The character's feet, around its position.
    QRectF feet;
    /// What the feet must not touch on the way: walls, obstacles, the posts of the signs, the
    /// exits, the hazards and the rides. Each acts on the character when it is touched.
    QList<QRectF> keepOut;
};

/// The corners of the walk from `from` towards `to`, the last being where it ends. Every leg is
/// straight and keeps clear of `keepOut`, except a last leg to `to` itself, which may lead into
/// the box under `to`: the exit, the swing, the gorge that was tapped.
/// Where the ground does not lead to `to`, as on the far side of a river, the walk ends on the
/// ground nearest to it. With no ground about `from`, the walk is the straight line to `to`.
QList<Vec2> route(const Ground& ground, Vec2 from, Vec2 to);

} // namespace varnel::walking
