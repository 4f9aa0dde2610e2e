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
    EXPECT_EQ(described(line.buildMesh(cornerPivot)).value(3),
              "100,10:0.5,0 100,-10:0.5,1 110,0:0.5,1 90,0:0.5,0");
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
    EXPECT_EQ(mesh.first()[0].position, Vec2(-90, -45));
    EXPECT_EQ(mesh.last()[3].position, Vec2(90, 45));
    EXPECT_THAT(personal.Points, SizeIs(2));
}

} // namespace
} // namespace varnel
