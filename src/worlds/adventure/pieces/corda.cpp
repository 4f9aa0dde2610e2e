/*
 * Simulates a rope by Verlet integration: a point's speed is not stored but is the difference
 * between its present and previous place. Each physics step pins the first point to the anchor,
 * lets the others fall, then repeatedly restores the link lengths. Each frame draws the points and
 * hangs the load on the last one.
 */
#include "worlds/adventure/pieces/corda.h"

#include "platform/animation/line_drawer.h"

#include <QtMath>

#include <span>

namespace varnel {

namespace {

// 15 points make 14 links, so at 0.5 each the rope is 7 units long.
constexpr int sectionCount = 15;
constexpr int passesPerStep = 20;
constexpr double lineWidth = 0.2;
/// Gravity times the step, not its square: the rope is far heavier than what falls around it, and
/// so hangs taut.
constexpr Vec2 fallPerStep{0, -9.81 * physicsStepSeconds};

} // namespace

SCENE_TYPE(corda)

void corda::onStart() {
    const Vec2 anchor = whatTheRopeIsConnectedTo.worldPosition();
    for (int section = 0; section < sectionCount; ++section) {
        const Vec2 place = anchor - Vec2(0, section * ropeSectionLength);
        // Equal places mean that the rope starts at rest.
        allRopeSections.push_back({place, place});
    }
}

void corda::onFixedUpdate() {
    allRopeSections.front().pos = whatTheRopeIsConnectedTo.worldPosition();
    for (RopeSection& section : std::span(allRopeSections).subspan(1)) {
        const Vec2 velocity = section.pos - section.oldPos;
        section.oldPos = section.pos;
        section.pos += velocity + fallPerStep;
    }
    // Mending one link disturbs its neighbours, so the error shrinks over several passes; fewer
    // would make the rope stretchier.
    for (int pass = 0; pass < passesPerStep; ++pass)
        restoreLengths();
}

void corda::restoreLengths() {
    for (std::size_t link = 0; link + 1 < allRopeSections.size(); ++link) {
        Vec2& top = allRopeSections[link].pos;
        Vec2& bottom = allRopeSections[link + 1].pos;
        const double span = distance(top, bottom);
        // Points in one place give no direction and would divide by zero.
        if (span == 0)
            continue;
        // A span of 0.7 gives 0.2 towards the top; a span of 0.3 gives a negative share, which
        // pushes the points apart.
        const Vec2 correction = (top - bottom) * ((span - ropeSectionLength) / span);
        if (link == 0) {
            bottom += correction; // The anchor does not give.
        } else {
            bottom += correction / 2;
            top -= correction / 2;
        }
    }
}

void corda::onUpdate() {
    draw();
    const Vec2 end = allRopeSections.back().pos;
    const Vec2 upTheRope = allRopeSections[sectionCount - 2].pos - end;
    whatIsHangingFromTheRope.setWorldPosition(end);
    // A rope hanging straight down gives 0 degrees; one whose end swings out to the lower right at
    // a slant gives 45.
    whatIsHangingFromTheRope.setRotation(
        qRadiansToDegrees(std::atan2(-upTheRope.x(), upTheRope.y())));
}

void corda::draw() const {
    auto* lineRenderer = node().component<LineDrawer>();
    if (!lineRenderer)
        return;
    QList<Vec2> points;
    for (const RopeSection& section : allRopeSections)
        points.append(section.pos);
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    lineRenderer->setPoints(std::move(points));
}

} // namespace varnel
