#include "worlds/map/rules/walk_route.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <queue>
#include <vector>

namespace varnel::walking {
namespace {

/// The spacing of the positions among which the way is searched, in map units.
constexpr double cellSize = 0.25;
/// The room that the way leaves beside what it passes: a touch would stop the walk or set off
/// whatever was touched.
constexpr double clearance = 0.1;
/// How far from where it stands the character may step onto the grid.
constexpr double reachOntoGrid = 1;

/// The positions at which the feet come within `margin` of a box.
QRectF touching(const QRectF& box, const QRectF& feet, double margin) {
    return QRectF(box.left() - feet.right(), box.top() - feet.bottom(), box.width() + feet.width(),
                  box.height() + feet.height())
        .adjusted(-margin, -margin, margin, margin);
}

QList<QRectF> touchingZones(const Ground& ground, double margin) {
    QList<QRectF> positions;
    for (const QRectF& box : ground.keepOut)
        positions << touching(box, ground.feet, margin);
    return positions;
}

bool isInside(Vec2 point, const QRectF& zone) {
    return point.x() > zone.left() && point.x() < zone.right() && point.y() > zone.top() &&
           point.y() < zone.bottom();
}

/// Whether the straight line from a to b passes through the inside of the zone.
bool crosses(Vec2 a, Vec2 b, const QRectF& zone) {
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double move, double low, double high) {
        if (move == 0) {
            if (start <= low || start >= high)
                leave = -1;
            return;
        }
        const double atLow = (low - start) / move;
        const double atHigh = (high - start) / move;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    };
    clip(a.x(), b.x() - a.x(), zone.left(), zone.right());
    clip(a.y(), b.y() - a.y(), zone.top(), zone.bottom());
    return enter < leave;
}

/// Whether a walk from a, within the zone, to b heads out through the side of the zone that a is
/// nearest to. The walk then never comes closer to what the zone surrounds.
bool headsOut(Vec2 a, Vec2 b, const QRectF& zone) {
    const Vec2 move = b - a;
    const std::array<std::pair<double, double>, 4> sides{{
        {a.x() - zone.left(), -move.x()},
        {zone.right() - a.x(), move.x()},
        {a.y() - zone.top(), -move.y()},
        {zone.bottom() - a.y(), move.y()},
    }};
    return std::ranges::min(sides).second > 0;
}

/// A straight walk from a to b enters none of the zones. Feet that already stand within one, as
/// against the post that stopped them, may walk out of it.
bool isClear(Vec2 a, Vec2 b, const QList<QRectF>& zones) {
    return std::ranges::none_of(zones, [&](const QRectF& zone) {
        return isInside(a, zone) ? !headsOut(a, b, zone) : crosses(a, b, zone);
    });
}

/// The positions that the feet may take, on a square grid over the area.
class Grid {
public:
    Grid(const Ground& ground, const QList<QRectF>& zones)
        : positions_(ground.area.left() - ground.feet.left(), ground.area.top() - ground.feet.top(),
                     ground.area.width() - ground.feet.width(),
                     ground.area.height() - ground.feet.height()),
          columns_(std::max(0, int(positions_.width() / cellSize))),
          rows_(std::max(0, int(positions_.height() / cellSize))),
          isFree_(qsizetype(columns_) * rows_, true) {
        for (const QRectF& zone : zones)
            closeCellsIn(zone);
    }

    int size() const { return columns_ * rows_; }
    bool isFree(int cell) const { return isFree_[cell]; }

    Vec2 centre(int cell) const {
        return {positions_.left() + (cell % columns_ + 0.5) * cellSize,
                positions_.top() + (cell / columns_ + 0.5) * cellSize};
    }

    /// The free cells about a point, nearest first.
    std::vector<int> freeCellsNear(Vec2 point, double reach) const {
        std::vector<int> cells;
        const auto [left, right] =
            span(point.x() - reach, point.x() + reach, positions_.left(), columns_);
        const auto [bottom, top] =
            span(point.y() - reach, point.y() + reach, positions_.top(), rows_);
        for (int row = bottom; row < top; ++row)
            for (int column = left; column < right; ++column)
                if (const int cell = row * columns_ + column; isFree(cell))
                    cells.push_back(cell);
        std::ranges::sort(cells, {}, [&](int cell) { return distance(centre(cell), point); });
        return cells;
    }

    /// The free cells a step away, each with the length of the step. A diagonal step is taken
    /// only where both cells beside it are free, so that it cuts no corner.
    template <typename Visit>
    void forEachStep(int cell, Visit visit) const {
        const int column = cell % columns_;
        const int row = cell / columns_;
        const auto freeAt = [&](int x, int y) {
            return x >= 0 && x < columns_ && y >= 0 && y < rows_ && isFree(y * columns_ + x);
        };
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !freeAt(column + dx, row + dy))
                    continue;
                const bool isDiagonal = dx != 0 && dy != 0;
                if (isDiagonal && !(freeAt(column + dx, row) && freeAt(column, row + dy)))
                    continue;
                visit((row + dy) * columns_ + column + dx,
                      isDiagonal ? cellSize * std::numbers::sqrt2 : cellSize);
            }
        }
    }

private:
    /// The cells whose centres lie between `low` and `high`, as [first, last).
    static std::pair<int, int> span(double low, double high, double origin, int count) {
        const int first =
            std::clamp(int(std::floor((low - origin) / cellSize - 0.5)) + 1, 0, count);
        const int last = std::clamp(int(std::ceil((high - origin) / cellSize - 0.5)), 0, count);
        return {first, last};
    }

    void closeCellsIn(const QRectF& zone) {
        const auto [left, right] = span(zone.left(), zone.right(), positions_.left(), columns_);
        const auto [bottom, top] = span(zone.top(), zone.bottom(), positions_.top(), rows_);
        for (int row = bottom; row < top; ++row)
            for (int column = left; column < right; ++column)
                if (isInside(centre(row * columns_ + column), zone))
                    isFree_[row * columns_ + column] = false;
    }

    QRectF positions_;
    int columns_;
    int rows_;
    QList<bool> isFree_;
};

/// The shortest ways over the grid from one cell to every cell that it leads to.
struct Ways {
    static constexpr int none = -1;
    static constexpr double infinity = std::numeric_limits<double>::infinity();

    QList<double> length;
    QList<int> previous;

    bool reaches(int cell) const { return length[cell] < infinity; }

    /// The cells from the start to `cell`, the start left out.
    std::vector<int> to(int cell) const {
        std::vector<int> cells;
        for (; previous[cell] != none; cell = previous[cell])
            cells.push_back(cell);
        std::ranges::reverse(cells);
        return cells;
    }
};

Ways waysFrom(const Grid& grid, int start) {
    Ways ways{QList<double>(grid.size(), Ways::infinity), QList<int>(grid.size(), Ways::none)};
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    ways.length[start] = 0;
    open.emplace(0, start);
    while (!open.empty()) {
        const auto [length, cell] = open.top();
        open.pop();
        if (length > ways.length[cell])
            continue;
        grid.forEachStep(cell, [&](int next, double step) {
            if (length + step < ways.length[next]) {
                ways.length[next] = length + step;
                ways.previous[next] = cell;
                open.emplace(length + step, next);
            }
        });
    }
    return ways;
}

/// The free cell near `from` that a straight step reaches.
std::optional<int> entry(const Grid& grid, const QList<QRectF>& zones, Vec2 from) {
    for (const int cell : grid.freeCellsNear(from, reachOntoGrid))
        if (isClear(from, grid.centre(cell), zones))
            return cell;
    return std::nullopt;
}

/// The corners of a way over the grid: each point of it is walked to straight from the last
/// corner for as long as nothing stands between.
QList<Vec2> corners(Vec2 from, const QList<Vec2>& way, const QList<QRectF>& zones) {
    QList<Vec2> corners;
    Vec2 corner = from;
    for (qsizetype i = 0; i < way.size(); ++i) {
        if (i > 0 && !isClear(corner, way[i], zones)) {
            corner = way[i - 1];
            corners << corner;
        }
    }
    if (!way.isEmpty())
        corners << way.last();
    return corners;
}

/// The zones of all but what was tapped, which a walk to the target may lead into: the exit, the
/// swing, the gorge or the trees under the target itself.
QList<QRectF> zonesBeside(const Ground& ground, Vec2 target) {
    QList<QRectF> beside;
    for (const QRectF& box : ground.keepOut)
        if (!isInside(target, box))
            beside << touching(box, ground.feet, clearance);
    return beside;
}

/// Where the walk over the grid ends: the cell from which a straight step leads into the target,
/// by the shortest walk, or where there is none, the cell nearest to the target.
struct End {
    int cell;
    bool stepsIn;
};

End endOfWalk(const Grid& grid, const Ways& ways, const QList<QRectF>& beside, Vec2 target) {
    QList<int> reached;
    for (int cell = 0; cell < grid.size(); ++cell)
        if (ways.reaches(cell))
            reached << cell;
    const auto toTarget = [&](int cell) { return distance(grid.centre(cell), target); };
    std::ranges::sort(reached, {}, [&](int cell) { return ways.length[cell] + toTarget(cell); });
    for (const int cell : std::as_const(reached))
        if (isClear(grid.centre(cell), target, beside))
            return {cell, true};
    return {*std::ranges::min_element(reached, {}, toTarget), false};
}

} // namespace

QList<Vec2> route(const Ground& ground, Vec2 from, Vec2 to) {
    const QList<QRectF> beside = zonesBeside(ground, to);
    if (isClear(from, to, beside))
        return {to};
    const QList<QRectF> keptOut = touchingZones(ground, clearance);
    const Grid grid(ground, keptOut);
    const std::optional<int> start = entry(grid, keptOut, from);
    if (!start)
        return {to};
    const Ways ways = waysFrom(grid, *start);
    const End end = endOfWalk(grid, ways, beside, to);
    QList<Vec2> way{grid.centre(*start)};
    for (const int cell : ways.to(end.cell))
        way << grid.centre(cell);
    QList<Vec2> walk = corners(from, way, keptOut);
    if (end.stepsIn) {
        // Straight on to the target from the earliest corner with nothing between.
        while (walk.size() > 1 && isClear(walk[walk.size() - 2], to, beside))
            walk.removeLast();
        walk << to;
    }
    return walk;
}

} // namespace varnel::walking
