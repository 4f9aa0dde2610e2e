#pragma once

#include "platform/platform.h"
#include "worlds/map/rules/walk_route.h"

namespace varnel::walking {

/// The map's ground within an area of the map, as its colliders stand now: what the walk of the
/// character must keep clear of, and its feet.
Ground groundWithin(const Node& character, const QRectF& area);
/// The part of the map in view, in the map's axes.
QRectF areaInView(const Node& map);

} // namespace varnel::walking
