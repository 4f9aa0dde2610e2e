#include "worlds/adventure/character/camera_follow_player.h"

#include "platform/physics/body.h"

namespace varnel {

SCENE_TYPE(CameraFollowPlayer)

void CameraFollowPlayer::onFixedUpdate() {
    lastMove_ = {};
    if (!podeSeguir || !follow)
        return;
    const Vec2 here = node().worldPosition();
    const Vec2 target = follow.worldPosition() + Vec2(offsetX, offsetY);
    lastMove_ = (target - here) * std::min(1.0, smoothing * physicsStepSeconds);
    node().setWorldPosition(here + lastMove_);
}

void CameraFollowPlayer::onLateUpdate() {
    if (lens)
        drawBetweenSteps(lens, lastMove_);
}

} // namespace varnel
