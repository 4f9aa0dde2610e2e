/*
 * Walks a body back and forth between two points and lets weapon hits interrupt it. onUpdate
 * rewrites the velocity each frame, so a hit steers it through hitAnim and hitMultiplier, and
 * death has to set dead before its own slide can last.
 */
#include "worlds/adventure/kit/enemy.h"

#include "worlds/adventure/tags.h"

namespace varnel {

namespace {

using Repeat = SkeletonAnimation::Repeat;

constexpr double knockBackShare = 0.25; // of the patrol speed
constexpr Vec2 deathSlide{4, 0};        // world units per second
constexpr double deathSlideSeconds = 0.2;

} // namespace

SCENE_TYPE(Enemy)

void Enemy::onStart() {
    body = node().component<Body>();
    animation = node().component<SkeletonAnimation>();
}

void Enemy::onUpdate() {
    if (dead)
        return;
    const double patrolSpeed = reverse ? -moveSpeed : moveSpeed;
    const double x = node().worldPosition().x();
    // Takes effect in the next frame, as patrolSpeed is already chosen.
    reverse = reverse ? x >= pointA.worldPosition().x() : x > pointB.worldPosition().x();

    // At speed 2, a weapon on the right gives -0.5: a slow push to the left.
    body->velocity = {hitAnim ? -moveSpeed * hitMultiplier : patrolSpeed, 0};
    if (!hitAnim && patrolSpeed != 0)
        node().setScale({std::copysign(node().scale().x(), patrolSpeed), node().scale().y()});
}

void Enemy::onTriggerEnter(Collider& other) {
    if (dead || !tags::isWeapon(other))
        return;
    // Tested before the loss: a hit at health 1 still flinches and leaves 0, and the next one
    // kills.
    if (health <= 0)
        start(die());
    else
        flinch(other.node());
}

void Enemy::flinch(const Node& weapon) {
    const bool isFromTheRight = weapon.worldPosition().x() > node().worldPosition().x();
    hitMultiplier = isFromTheRight ? knockBackShare : -knockBackShare;
    hitAnim = true;
    animation->play(0, "hit1", Repeat::once, [this] {
        animation->play(0, moveAnim, Repeat::loop);
        hitAnim = false;
    });
    body->velocity = {-body->velocity.x(), 0};
    --health;
}

Routine Enemy::die() {
    animation->play(0, "hitBig", Repeat::once);
    for (Collider* collider : node().components<Collider>())
        collider->setEnabled(false);
    animation->play(1, "reset", Repeat::loop);
    // Stops onUpdate from overwriting the slide, which covers 0.8 units in its 0.2 s.
    dead = true;
    body->velocity = deathSlide;
    co_await seconds(deathSlideSeconds);
    body->velocity = {};
}

} // namespace varnel
