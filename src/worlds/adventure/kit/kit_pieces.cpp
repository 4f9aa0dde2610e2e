/*
 * Four independent pieces that mostly wait for a trigger. The ledge and the goal act on the
 * character by setting its state, which its own state machine then carries on from. The target and
 * the bullet run on flags: a trigger flips them, and onUpdate scales or flies accordingly.
 */
#include "worlds/adventure/kit/kit_pieces.h"

#include "platform/animation/frame_animator.h"
#include "worlds/adventure/character/camera_follow_player.h"
#include "worlds/adventure/character/player.h"
#include "worlds/adventure/tags.h"

namespace varnel {

namespace {

/// A target only ever approaches its sizes, so each phase ends this near to one.
constexpr double largeEnough = 0.9;
// With the default sizes, swelling ends above 1.8 and shrinking below 0.12.
constexpr double smallEnough = 1.2;

/// Layers 8, 9 and 13; the first two go by their names in the stages.
const QStringList bulletStoppingLayers{"ground", "wall", "8", "9", "13"};

} // namespace

SCENE_TYPE(LedgeHang)
SCENE_TYPE(Goal)
SCENE_TYPE(TargetScript)
SCENE_TYPE(Bullet)

void LedgeHang::onTriggerEnter(Collider& other) {
    auto* player = other.node().component<Player>();
    if (!player)
        return;
    player->SetCurrentState(Player::PlayerStates::edgeIdle);
    // The view rests on the ledge until Player::moveOnLedge takes the camera back.
    if (mainCamera)
        mainCamera->follow = node();
    player->animation->play(0, "edgeIdle", SkeletonAnimation::Repeat::loop);
    player->node().setWorldPosition(playerPosition.worldPosition());
}

void Goal::onStart() {
    player = Component::find<Player>();
}

void Goal::onTriggerEnter(Collider& other) {
    if (hit || !player || !tags::isPlayer(other))
        return;
    player->SetCurrentState(Player::PlayerStates::celebration);
    Image(node()).setColor(color);
    hit = true;
}

void TargetScript::onUpdate() {
    node().setRotation(node().rotation() + rotateSpeed);
    // The flag is tested first, so scaling happens only in its own phase. Both phases may run in
    // the frame where one hands over to the other.
    if (enlarge && scaleTowards(maxSize, enlargeSpeed) > largeEnough * maxSize) {
        enlarge = false;
        minimize = true;
    }
    if (minimize && scaleTowards(minSize, minimizeSpeed) < smallEnough * minSize)
        node().destroy();
}

void TargetScript::onTriggerEnter(Collider& other) {
    if (hit || !tags::isWeapon(other))
        return;
    enlarge = hit = true;
    for (BoxCollider* box : node().components<BoxCollider>())
        box->setEnabled(false);
}

double TargetScript::scaleTowards(double size, double rate) const {
    // Capped at 1 so that a long frame cannot overshoot. At rate 1, a frame of 0.02 s takes scale
    // 1 towards 2 as far as 1.02.
    const double amount = std::min(1.0, rate * gameClock().deltaTime());
    const double scale = std::lerp(node().scale().x(), size, amount);
    node().setScale({scale, scale});
    return scale;
}

void Bullet::onUpdate() {
    if (!active)
        return;
    const Vec2 here = node().worldPosition();
    // The node's x axis in the world, still stretched by its scale; dividing by the length below
    // keeps scale out of the speed.
    const Vec2 ahead = node().toWorld({1, 0}) - here;
    node().setWorldPosition(here + ahead / length(ahead) * bulletSpeed * gameClock().deltaTime());
}

void Bullet::onTriggerEnter(Collider& other) {
    if (!bulletStoppingLayers.contains(other.node().layer()))
        return;
    // Ends the flight but keeps the node, so the ricochet can be seen; DeleteBullet removes it.
    active = false;
    if (auto* anim = node().component<FrameAnimator>())
        anim->play(randomInt(0, 2) == 0 ? "BulletRicochet" : "BulletRicochet2");
}

} // namespace varnel
