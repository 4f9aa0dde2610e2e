#include "worlds/map/rules/walk_route.h"

#include <gmock/gmock.h>

namespace varnel::walking {
namespace {

const QRectF feet(-0.35, -0.2, 0.7, 0.4);

QRectF edges(double left, double right, double bottom, double top) {
    return {left, bottom, right - left, top - bottom};
}

/// The first box that the feet overlap on the straight legs through the corners, found by
/// stepping along them; -1 for none.
int firstTouched(Vec2 from, const QList<Vec2>& corners, const QList<QRectF>& boxes) {
    constexpr double stride = 0.01;
    for (const Vec2 corner : corners) {
        for (; from != corner; from = moveTowards(from, corner, stride))
            for (int box = 0; box < boxes.size(); ++box)
                if (feet.translated(from).intersects(boxes[box]))
                    return box;
    }
    return -1;
}

struct Case {
    const char* name;
    QList<QRectF> keepOut;
    Vec2 to;
    /// Where the walk must end, or none where it must end just short of the wall at x 4.5.
    std::optional<Vec2> end;
    /// The box that the walk ends in, or -1.
    int entered = -1;
};

// A ground of 10 by 6 units with the child at its lower left.
TEST(WalkRoute, AWalkGoesRoundWhatStandsBetweenAndEndsWhereTheGroundNearestTheTapIs) {
    constexpr Vec2 from{1, 1};
    const QRectF wallWithAGap = edges(4.5, 5.5, 0, 4);
    const QRectF wallAcross = edges(4.5, 5.5, 0, 6);
    const QRectF exitAtTheTap = edges(8, 9.5, 0.5, 1.5);
    const QList<QRectF> riverWithAMouth{edges(4.5, 5.5, 0, 2.5), edges(4.5, 5.5, 2.5, 3.5),
                                        edges(4.5, 5.5, 3.5, 6)};
    const QList<Case> cases{
        {"nothing between", {wallWithAGap}, {3, 5}, Vec2(3, 5)},
        {"a wall with a gap at the top", {wallWithAGap}, {9, 1}, Vec2(9, 1)},
        {"a wall across", {wallAcross}, {9, 1}, std::nullopt},
        {"an exit at the tap", {wallWithAGap, exitAtTheTap}, {8.8, 1}, Vec2(8.8, 1), 1},
        {"a river whose mouth lies on the way", riverWithAMouth, {9, 3}, std::nullopt},
        {"the river's mouth itself", riverWithAMouth, {5, 3}, Vec2(5, 3), 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QList<Vec2> corners = route({edges(0, 10, 0, 6), feet, test.keepOut}, from, test.to);
        ASSERT_FALSE(corners.isEmpty());
        EXPECT_EQ(firstTouched(from, corners, test.keepOut), test.entered);
        if (test.end) {
            EXPECT_EQ(corners.last(), *test.end);
        } else {
            EXPECT_LT(corners.last().x(), 4.5 - feet.right());
            EXPECT_GT(corners.last().x(), 4.5 - feet.right() - 0.5) << "it comes up to the edge";
        }
    }
}

TEST(WalkRoute, ACharacterStandingAgainstAWallWalksAwayFromIt) {
    const QRectF wall = edges(4.5, 5.5, 0, 4);
    const Vec2 against(4.5 - feet.right() + 0.01, 1);
    const QList<Vec2> corners = route({edges(0, 10, 0, 6), feet, {wall}}, against, {9, 1});
    EXPECT_EQ(corners.last(), Vec2(9, 1));
    EXPECT_GT(corners.size(), 1);
    EXPECT_EQ(firstTouched(corners.first(), corners.mid(1), {wall}), -1);
}

} // namespace
} // namespace varnel::walking
