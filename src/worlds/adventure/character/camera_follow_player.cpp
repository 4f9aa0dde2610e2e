#include "worlds/adventure/character/camera_follow_player.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/camera.h"
#include "worlds/adventure/pieces/tweened_pieces.h"

namespace varnel {

namespace {

/// A lift comes into the framing this far before its left end: where a child stops to wait for it
/// comes well inside, early enough for the view to have risen when the lift arrives.
constexpr double liftApproachUnits = 6;
/// Kept above the lift's top, so that where the character steps off clears the heads-up display.
constexpr double liftHeadroomUnits = 2;
/// Kept below the feet, so that the character and what it stands on stay in view as the view rises.
constexpr double feetRoomUnits = 1.5;

} // namespace

SCENE_TYPE(CameraFollowPlayer)

double liftFramedHeight(Vec2 feet, double usual, double halfHeight, const QList<LiftSpan>& lifts) {
    double height = usual;
    for (const LiftSpan& lift : lifts) {
        const bool isAtLift = feet.x() > lift.left - liftApproachUnits && feet.x() < lift.right &&
                              feet.y() < lift.top;
        if (!isAtLift)
            continue;
        const double showsTop = lift.top + liftHeadroomUnits - halfHeight;
        const double keepsFeet = feet.y() + halfHeight - feetRoomUnits;
        height = std::max(height, std::min(showsTop, keepsFeet));
    }
    return height;
}

void CameraFollowPlayer::onFixedUpdate() {
    lastMove_ = {};
    if (!podeSeguir || !follow)
        return;
    const Vec2 here = node().worldPosition();
    const Vec2 feet = follow.worldPosition();
    Vec2 target = feet + Vec2(offsetX, offsetY);
    if (const Camera* camera = lens ? lens.component<Camera>() : nullptr)
        target.setY(liftFramedHeight(feet, target.y(), camera->size(), lifts()));
    lastMove_ = (target - here) * std::min(1.0, smoothing * physicsStepSeconds);
    node().setWorldPosition(here + lastMove_);
}

void CameraFollowPlayer::onLateUpdate() {
    if (lens)
        drawBetweenSteps(lens, lastMove_);
}

QList<LiftSpan> CameraFollowPlayer::lifts() {
    QList<LiftSpan> spans;
    for (const plataformaMovimento* lift : Component::findAll<plataformaMovimento>()) {
        const BoxCollider* deck = lift->node().component<BoxCollider>();
        const double halfWidth = deck ? deck->extent().width() / 2 : 0;
        const Vec2 top = lift->highest();
        spans.append({top.x() - halfWidth, top.x() + halfWidth, top.y()});
    }
    return spans;
}

} // namespace varnel
