/*
 * Builds line meshes from a few points and compares them with worked coordinates. In a mesh the
 * even quads are caps and bodies, and the odd ones join their neighbours. described() writes out
 * each corner, while spine() keeps only the centre line, for tests that care about lengths.
 */
#include "support/journey.h"

#include "shared/lines/ui_line_renderer.h"

namespace varnel {
namespace {

const QRectF cornerPivot(0, 0, 200, 100);

/// Each corner as "x,y:u,v".
QStringList described(const Mesh& mesh) {
    QStringList quads;
    for (const MeshQuad& quad : mesh) {
        QStringList corners;
        for (const auto& [at, uv] : quad)
            corners += QString::asprintf("%ld,%ld:%g,%g", std::lround(at.x()), std::lround(at.y()),
                                         uv.x(), uv.y());
        quads += corners.join(' ');
    }
    return quads;
}

TEST(Lines, AStraightLineIsTwoCapsAndABodyWithJoinsBetweenThem) {
    UILineRenderer_52_5 line;
    // The default thickness puts the edges at y -1 and 1. The caps take 24 units at either end,
    // which leaves 24 to 76 for the body, and the joins of a straight line have no width.
    line.Points = {{0, 0}, {100, 0}};
    EXPECT_THAT(described(line.buildMesh(cornerPivot)),
                ElementsAre("0,-1:0,0 0,1:0,1 24,1:0.5,1 24,-1:0.5,0",
                            "24,1:0.5,0 24,-1:0.5,1 24,-1:0.5,1 24,1:0.5,0",
                            "24,-1:0.5,0 24,1:0.5,1 76,1:0.5,1 76,-1:0.5,0",
                            "76,1:0.5,0 76,-1:0.5,1 76,-1:0.5,1 76,1:0.5,0",
                            "76,-1:0.5,0 76,1:0.5,1 100,1:1,1 100,-1:1,0"));
}

TEST(Lines, TheJoinOfABendConnectsTheTwoSegments) {
    UILineRenderer_52_5 line;
    line.Points = {{0, 0}, {100, 0}, {100, 100}};
    line.LineThickness = 20;
    // Quad 3 lies between the two bodies: it runs from the end corners of the first, 10 either
    // side of (100, 0), to the start corners of the second.
    EXPECT_EQ(described(line.buildMesh(cornerPivot)).value(3),
              "100,10:0.5,0 100,-10:0.5,1 110,0:0.5,1 90,0:0.5,0");
}

/// The points that the strip runs through, caps included, from the middles of its segments' ends.
QStringList spine(const Mesh& mesh) {
    QStringList points;
    const auto add = [&](Vec2 at) {
        points += QString::asprintf("%ld,%ld", std::lround(at.x()), std::lround(at.y()));
    };
    for (qsizetype segment = 0; segment < mesh.size(); segment += 2)
        add((mesh[segment][0].position + mesh[segment][1].position) / 2);
    if (!mesh.isEmpty())
        add((mesh.last()[2].position + mesh.last()[3].position) / 2);
    return points;
}

TEST(Lines, CapsAreMeasuredInPointUnitsAndMayOvershoot) {
    struct Case {
        const char* what;
        bool hasLongCaps;
        QList<Vec2> points;
        bool relativeSize;
        QStringList spine;
    };
    // A cap keeps its length however short the line is: between 0 and 10 the first ends at 24 and
    // the last starts at 10 - 24 = -14. As a fraction of the width of 200, 24 becomes 4800.
    // Without points the line runs from (0, 0) to (1, 1), where a cap of 1 covers 0.71 on each
    // axis.
    const Case cases[] = {
        {"close points", true, {{0, 0}, {10, 0}}, false, {"0,0", "24,0", "-14,0", "10,0"}},
        {"fractions", true, {{0, 0}, {1, 0}}, true, {"0,0", "4800,0", "-4600,0", "200,0"}},
        {"short caps", false, {{0, 0}, {100, 0}}, false, {"0,0", "1,0", "99,0", "100,0"}},
        {"no points, fractions", false, {}, true, {"0,0", "141,71", "59,29", "200,100"}},
        {"no points, units", false, {}, false, {"0,0", "1,1", "0,0", "1,1"}},
    };
    for (const Case& each : cases) {
        UILineRenderer_52_5 longCaps;
        UILineRenderer_Personal shortCaps;
        UILineRenderer& line =
            each.hasLongCaps ? static_cast<UILineRenderer&>(longCaps) : shortCaps;
        line.Points = each.points;
        line.relativeSize = each.relativeSize;
        EXPECT_EQ(spine(line.buildMesh(cornerPivot)), each.spine) << each.what;
    }
}

TEST(Lines, TooFewOrCoincidingPoints) {
    UILineRenderer_52_5 line;
    line.Points = {{5, 5}};
    EXPECT_TRUE(line.buildMesh(cornerPivot).isEmpty());
    line.Points = {{5, 5}, {5, 5}};
    EXPECT_EQ(described(line.buildMesh(cornerPivot)).first(),
              "5,4:0,0 5,6:0,1 5,6:0.5,1 5,4:0.5,0");

    UILineRenderer_Personal personal;
    personal.relativeSize = personal.UseMargins = true;
    personal.Margin = {20, 10};
    personal.LineThickness = 0;
    const Mesh mesh = personal.buildMesh({-100, -50, 200, 100});
    // Half of each margin goes to either side: 20 moves x from -100 to -90, and 10 moves y from
    // -50 to -45. Zero thickness puts the corners on the line itself.
    EXPECT_EQ(mesh.first()[0].position, Vec2(-90, -45));
    EXPECT_EQ(mesh.last()[3].position, Vec2(90, 45));
    EXPECT_THAT(personal.Points, SizeIs(2));
}

} // namespace
} // namespace varnel
