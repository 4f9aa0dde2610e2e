#pragma once

#include <QPointF>

#include <cmath>

namespace varnel {

/// A position, a direction or a scale per axis. In game code y points up.
using Vec2 = QPointF;

inline double length(Vec2 vector) {
    return std::hypot(vector.x(), vector.y());
}

inline double distance(Vec2 from, Vec2 to) {
    return length(to - from);
}

/// `from` moved straight towards `to` by at most `step`.
inline Vec2 moveTowards(Vec2 from, Vec2 to, double step) {
    const double gap = distance(from, to);
    return gap <= step ? to : from + (to - from) * (step / gap);
}

} // namespace varnel
