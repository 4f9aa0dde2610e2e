/*
 * Holds the moving and sounding pieces of a stage, each working on its own. The cannon and the
 * hopper run as routines started in onStart, whose waits set their rhythm. The wheel, the
 * switching area and the trampoline answer to contacts, while the spinner, the parked node and the
 * sound fader recompute their state each frame.
 */
#include "worlds/adventure/pieces/obstacles.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/camera.h"
#include "worlds/adventure/tags.h"

#include <QtMath>

namespace varnel {

namespace {

constexpr double shotSeconds = 3;

// Heights above the resting place, one per 0.3 s, so a round of 20 takes 6 s. It ends on 0, which
// brings the piece down before it swells.
constexpr double hopHeights[] = {0.3, 0, 0.09, 0, 0.3, 0, 0.09, 0, 0.3, 0,
                                 0.3, 0, 0.09, 0, 0.3, 0, 0.09, 0, 0.3, 0};
constexpr double hopSeconds = 0.3;
constexpr double shrinkSeconds = 0.4;
constexpr Vec2 swollenScale{1.5, 1.5};

constexpr double spinDegreesPerFrame = 1;
constexpr Vec2 parkingPlace{1200, 300};

const SceneType upright{"RodaDePe", &SceneType::creatable<roda>};

} // namespace

SCENE_TYPE(Canhao)
SCENE_TYPE(danca)
SCENE_TYPE(Roda)
SCENE_TYPE(moveObjetos)
SCENE_TYPE(LigaDesligaObstaculos)
SCENE_TYPE(trampolim)
SCENE_TYPE(Earshot)

void Canhao::onStart() {
    start(keepFiring());
}

void Canhao::onTriggerExit(Collider& other) {
    if (tags::isPlayer(other))
        isFiring = false;
}

Routine Canhao::keepFiring() {
    // The wait is also the shot's lifetime, so a cannon has one shot out at a time. Leaving the
    // area does not cut that shot short, and nothing sets isFiring again.
    while (isFiring) {
        const Node shot = fire();
        co_await seconds(shotSeconds);
        shot.destroy();
    }
}

Node Canhao::fire() {
    instantiate(explosao, posiExplosao);
    const Node shot = instantiate(tiro, posiTiro);
    if (auto* body = shot.component<Body>())
        body->addForce({-velocidade, 0});
    if (auto* audiosource = node().component<AudioSource>())
        audiosource->play();
    return shot;
}

void danca::onStart() {
    start(keepHopping());
}

Routine danca::keepHopping() {
    // Taken once: the last hop of a round may still be a frame from its end.
    posIni = node().position();
    // The exchange hands over the old limit and leaves 0 behind. The random delay keeps pieces
    // with the same setting out of step.
    if (espera > 0)
        co_await seconds(randomReal(0, std::exchange(espera, 0)));
    const Ease ease = easeNamed(tipoAnimacao);
    for (;;) {
        // Not awaited: the shrinking takes 0.4 s and overlaps the first two hops.
        if (temPulinho)
            tween::scale(node(), {1, 1}, shrinkSeconds).ease(ease);
        for (const double height : hopHeights) {
            tween::position(node(), posIni + Vec2(0, height), hopSeconds);
            co_await seconds(hopSeconds);
        }
        if (temPulinho) {
            tween::scale(node(), swollenScale, hopSeconds).ease(ease);
            co_await seconds(hopSeconds);
        }
    }
}

void Roda::onCreate() {
    // Stored on creation, before onEnable sets the wheel rolling.
    posiInicial = node().worldPosition();
}

void Roda::onEnable() {
    if (auto* body = node().component<Body>())
        body->velocity = {-speed, 0};
}

void Roda::onTriggerEnter(Collider& other) {
    // Moves the wheel only; its velocity is left alone, so it rolls on from the start.
    if (other.node().tag() == tags::wheelStop)
        node().setWorldPosition(posiInicial);
}

void roda::onStart() {
    scaleAtRest = node().scale();
}

void roda::onUpdate() {
    degrees += spinDegreesPerFrame;
    // The cosine narrows the width: half at 60 degrees, none at 90, mirrored at 180. It starts
    // from the stored scale, as multiplying the current one would stick at zero.
    node().setScale({scaleAtRest.x() * std::cos(qDegreesToRadians(degrees)), scaleAtRest.y()});
}

void moveObjetos::onUpdate() {
    node().setWorldPosition(parkingPlace);
}

void LigaDesligaObstaculos::onStart() {
    // The list serves this first hiding; the triggers go by the tag of what they meet.
    Obstaculos = Node::findTagged(tags::switchedObstacle);
    for (const Node& obstacle : std::as_const(Obstaculos))
        obstacle.hide();
}

void LigaDesligaObstaculos::onTriggerEnter(Collider& other) {
    if (other.node().tag() != tags::switchedObstacle)
        return;
    logDebug("COLIDIUUUUUUUUUUUUUUUUUUUUUUU");
    other.node().show();
}

void LigaDesligaObstaculos::onTriggerExit(Collider& other) {
    if (other.node().tag() == tags::switchedObstacle)
        other.node().hide();
}

void trampolim::onCollisionEnter(Collider& other) {
    logDebug("pular");
    if (!tags::isPlayer(other))
        return;
    if (audiosource)
        audiosource->play();
    constexpr Ease bounce = Ease::EaseOutBounce;
    // The callback holds its own handle to the node rather than this component.
    tween::scale(mola, {1, 0.3}, 0.4).ease(bounce).onComplete([spring = mola] {
        tween::scale(spring, {1, 1}, 1).ease(bounce);
    });
    // Both targets are fixed places, not offsets, so repeated landings do not make the base drift.
    tween::position(baseTrampolim, {0, 0.2}, 0.5).ease(bounce).onComplete([base = baseTrampolim] {
        tween::position(base, {0, 0.42}, 0.5).ease(bounce);
    });
}

void Earshot::onStart() {
    if (const auto* camera = Component::find<Camera>())
        listener = camera->node();
    // Sets the volume at once, so a distant piece is not heard at full strength before its first
    // update.
    onUpdate();
}

void Earshot::onUpdate() {
    const double gap = distance(listener.worldPosition(), node().worldPosition());
    // Fades in a straight line: with a reach of 28, a gap of 7 gives 0.75, and from 28 on the
    // floor of 0 holds. The reach must not be 0.
    if (auto* source = node().component<AudioSource>())
        source->setVolume(std::max(0.0, 1 - gap / reach));
}

} // namespace varnel
