/*
 * Runs the character as a state machine. Each frame probes the surroundings, lets move() act
 * unless running is blocked, plays the animation that belongs to the state, and writes the
 * velocity to the body. Animations that play once lead on to a following state by themselves.
 * Trigger contacts handle obstacles, checkpoints, conveyors and the stage's end outside that
 * cycle, and reviveAt puts the character back into a plain standing state.
 */
#include "worlds/adventure/character/player.h"

#include "platform/animation/particles.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/probes.h"
#include "platform/storage/files.h"
#include "worlds/adventure/character/camera_follow_player.h"
#include "worlds/adventure/script_geral_adv.h"
#include "worlds/adventure/tags.h"

namespace varnel {

namespace {

using Repeat = SkeletonAnimation::Repeat;
using State = Player::PlayerStates;

constexpr double materialiseSeconds = 1;
constexpr double settleSeconds = 2;
constexpr double fullScale = 1.4;
constexpr double footProbeRadius = 0.1;
constexpr double reachProbeRadius = 0.8;
constexpr double checkpointVolume = 0.7;

struct StateAnimation {
    State state;
    const char* name;
    /// The state that follows an animation that plays once; the others loop.
    std::optional<State> then{};
};

constexpr StateAnimation stateAnimations[] = {
    {State::idle, "idle"},
    {State::running, "run"},
    {State::crouchIdle, "crouchIdle"},
    {State::jumping, "jump", State::falling},
    {State::falling, "falling"},
    {State::landing, "land", State::idle},
    {State::wallIdle, "wallIdle"},
    {State::wallJump, "wallJump", State::falling},
    {State::ladderIdle, "climbIdle"},
    {State::ladderClimbUp, "climbUp"},
    {State::ladderClimbDown, "climbDown"},
    {State::swim, "swim"},
    {State::swimIdle, "swimIdle"},
    {State::edgeClimb, "edgeClimb", State::idle},
    {State::celebration, "celebration", State::idle},
};

// The result points into a constant table that lives as long as the program, so a callback may
// keep it. Null means that the state has no animation of its own.
const StateAnimation* animationOf(State state) {
    const auto* found = std::ranges::find(stateAnimations, state, &StateAnimation::state);
    return found == std::end(stateAnimations) ? nullptr : found;
}

/// Empty when there is no such avatar.
QString skinOf(int avatar) {
    // The file is read only to learn whether it exists; the path goes back without its folder and
    // extension.
    const QString path = QString("Imagens/avatar%1/Assassin").arg(avatar);
    return resources::read("art/" + path + ".svg") ? path : QString();
}

} // namespace

SCENE_TYPE(Player)

void Player::onStart() {
    animation = node().component<SkeletonAnimation>();
    body = node().component<Body>();
    // Kept because writeVelocity sets the body's own value to 0 on ladders and in water, and needs
    // this one to restore it.
    bodyGravity = body->gravityScale;
    correrAutomatico = false;
    // Nothing is seen of the character until mudaTextura restores its scale.
    node().setScale({0, 0});
    start(mudaTextura());
}

Routine Player::mudaTextura() {
    co_await seconds(materialiseSeconds);
    particulaTeleporte.destroy();
    // A missing or unreadable setting gives 0. If that avatar has no picture, avatar 1 is used
    // below.
    const int avatar = prefs::getString("sexo").toInt();
    skinAvatar = skinOf(avatar);
    node().setScale({fullScale, fullScale});
    logDebug(QString("COLOCAR O AVATAR: %1").arg(avatar));
    // Without a skin there would be nothing to see.
    materialAvatar->setSkin(skinAvatar.isEmpty() ? skinOf(1) : skinAvatar);

    co_await seconds(settleSeconds);
    // Running is released only now, three seconds after the start: one to appear and two to
    // settle.
    bloqueiaCorrer = false;
}

void Player::paraOuCorrePlayer() {
    correrAutomatico = !correrAutomatico;
    showRunning();
}

void Player::clickPulo() {
    // A press in the air makes no sound, and also cancels a jump that was asked for but not yet
    // made.
    clicouPulo = isGrounded;
    if (isGrounded)
        audioSource->play();
}

void Player::standStill() {
    correrAutomatico = false;
    showRunning();
}

// Plays on the same track as animate() without touching currentState, so it can cut short an
// animation that plays once; animate() allows for that. The button shows what a press would do:
// stop while running, run while standing.
void Player::showRunning() {
    animation->play(0, correrAutomatico ? "run" : "idle", Repeat::loop);
    Image(btRunStop.child("face")).setSource(correrAutomatico ? btParar : btCorrer);
}

void Player::reviveAt(Vec2 position) {
    node().setWorldPosition(position);
    setSolid(true);
    pow.hide();
    // Both are set, so animate() sees no change of state; standStill starts the idle animation
    // itself.
    currentState = previousState = idle;
    naEsteira = clicouPulo = false;
    body->velocity = {};
    standStill();
}

void Player::onUpdate() {
    // Probing comes first so that the move works with this frame's contacts, and writeVelocity
    // last so that the body gets this frame's result.
    probe();
    if (!bloqueiaCorrer)
        move();
    animate();
    writeVelocity();
}

void Player::probe() {
    const auto touches = [](const Node& marker, double radius, const QStringList& layers) {
        return probes::overlapsCircle(marker.worldPosition(), radius, layers);
    };
    isSwim = touches(GroundCheck, footProbeRadius, swimLayer);
    // Ends a swimming state once the feet have left the water; otherwise writeVelocity would go on
    // switching gravity off.
    if (!isSwim && isSwimming())
        currentState = idle;
    ladderTouch = touches(LadderCheck, reachProbeRadius, ladderLayer);
    // While jumpFrames is false or zero, isGrounded keeps its last value. wallFrames does the same
    // for wallTouch.
    if (jumpFrames)
        isGrounded = touches(GroundCheck, footProbeRadius, groundLayer);
    if (wallFrames)
        wallTouch = touches(WallCheck, reachProbeRadius, wallLayer);
}

void Player::animate() {
    // The exchange stores the current state and returns the earlier one, so this is true for just
    // one frame after a change.
    const bool isNewState = std::exchange(previousState, currentState) != currentState;
    const StateAnimation* due = animationOf(currentState);
    if (!due)
        return;
    if (isNewState && due->then)
        animation->play(0, due->name, Repeat::once, [this, due] {
            // The state may have moved on before the animation ends. A jump leads to falling only
            // if the character is still jumping.
            if (currentState == due->state)
                currentState = *due->then;
        });
    else if (isNewState)
        animation->play(0, due->name, Repeat::loop);
    else if (due->then && animation->playing(0) != due->name)
        currentState = *due->then; // The run button cut it short, so its end will never come.
}

void Player::writeVelocity() {
    const bool floats = isOnLadder() || isSwimming();
    // In the air or on the ground the vertical speed comes from the body, so gravity keeps adding
    // up. On a ladder or in water the value in `velocity` stands, with gravity off.
    if (!floats)
        velocity.setY(body->velocity.y());
    body->gravityScale = floats ? 0 : bodyGravity;
    body->velocity = velocity;
    velocity.setX(0); // Sideways motion lasts only while each frame asks for it.
}

void Player::onTriggerEnter(Collider& other) {
    const QString tag = other.node().tag();
    if (tag == tags::obstacle) {
        // The colliders become triggers, so the character drops through the ground. reviveAt makes
        // them solid again and hides pow.
        setSolid(false);
        animation->play(0, "falling", Repeat::loop);
        pow.show();
    } else if (tag == tags::stageEnd) {
        correrAutomatico = false;
        mainCamera->offsetX = 0;
        scriptPrincipal->chegouFinalFaseAdv = true;
    } else if (tag == tags::checkpoint && !scriptPrincipal->isGameOver()) {
        takeCheckpoint(other);
    }
}

void Player::onTriggerStay(Collider& other) {
    if (other.node().tag() == tags::conveyor) {
        correrAutomatico = false;
        naEsteira = true;
    }
}

void Player::onTriggerExit(Collider& other) {
    // Leaving any trigger clears this; onTriggerStay sets it again as long as a conveyor is still
    // touched.
    naEsteira = false;
    if (other.node().tag() == tags::conveyor)
        correrAutomatico = true;
}

void Player::setSolid(bool solid) {
    for (Collider* collider : node().components<Collider>())
        collider->isTrigger = !solid;
}

void Player::takeCheckpoint(Collider& checkpoint) {
    // Switched off first, so that each checkpoint counts only once.
    checkpoint.setEnabled(false);
    scriptPrincipal->checkPointPosition = checkpoint.node();
    for (Particles* effect : checkpoint.node().componentsBelow<Particles>())
        effect->play();
    scriptPrincipal->gravaCheckPoint();
    audioSource->playOneShot(AudioClip::load(somCheckPoint), checkpointVolume);
}

} // namespace varnel
