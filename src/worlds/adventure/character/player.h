#pragma once

#include "platform/animation/skeleton_animation.h"
#include "platform/physics/body.h"
#include "platform/platform.h"

namespace varnel {

class AudioSource;
class CameraFollowPlayer;
class ScriptGeralAdv;

/// The character of the Adventure. It runs to the right and is driven by two buttons: run or stop,
/// and jump. Each frame it probes its surroundings, takes one step of its state machine
/// (player_movement.cpp) and writes the resulting velocity into its body.
class Player : public Component {
    Q_OBJECT

public:
    // clang-format off
    enum class PlayerStates {
        idle, running, sprinting, walking, crouchIdle, crouchWalk,
        jumping, doubleJump, falling, rolling, landing, wallIdle, wallJump,
        ladderIdle, ladderClimbUp, ladderClimbDown,
        pushIdle, push, pullIdle, pull,
        swim, swimIdle, edgeClimb, edgeIdle, skid, celebration,
    };
    // clang-format on
    Q_ENUM(PlayerStates)

    SCENE_LINK(CameraFollowPlayer, mainCamera)
    /// Speeds are world units per second. This one is for climbing.
    SCENE_VALUE(double, walkSpeed, 2)
    SCENE_VALUE(double, runSpeed, 7)
    SCENE_VALUE(double, swimSpeed, 2)
    /// The force of a jump; the body's mass and gravity decide how high it carries.
    SCENE_VALUE(double, jumpHeight, 10)
    /// A landing divides the speed by this, and the divisor falls back to 1 at the rate below.
    SCENE_VALUE(double, landingSpeedReduce, 2)
    SCENE_VALUE(double, landingSpeedReduceTime, 4)
    SCENE_VALUE(double, terminalVelocityWall, -10)

    SCENE_NODE_AS(Node, GroundCheck, groundCheck)
    SCENE_NODE_AS(Node, WallCheck, wallCheck)
    SCENE_NODE_AS(Node, LadderCheck, ladderCheck)
    SCENE_VALUE(QStringList, groundLayer, {"ground"})
    SCENE_VALUE(QStringList, wallLayer, {"wall"})
    SCENE_VALUE(QStringList, ladderLayer, {"ladder"})
    SCENE_VALUE(QStringList, swimLayer, {"water"})

    /// Its clip is the sound of a jump.
    SCENE_LINK(AudioSource, audioSource)
    SCENE_VALUE(QString, somCheckPoint, {})
    /// The figure that is given the pupil's skin.
    SCENE_LINK(SkeletonAnimation, materialAvatar)

    /// Holds a Picture named "face", which shows `btCorrer` or `btParar`.
    SCENE_NODE(Button, btRunStop)
    SCENE_VALUE(QString, btCorrer, {})
    SCENE_VALUE(QString, btParar, {})
    /// The mark of a hit.
    SCENE_NODE(Node, pow)
    /// Shown while the character materialises.
    SCENE_NODE(Node, particulaTeleporte)
    SCENE_LINK(ScriptGeralAdv, scriptPrincipal)

    SCENE_VALUE(PlayerStates, currentState, PlayerStates::idle)
    SCENE_VALUE(bool, correrAutomatico, false)
    SCENE_VALUE(bool, isGrounded, false)
    PlayerStates previousState = PlayerStates::idle;
    Link<SkeletonAnimation> animation;
    Link<Body> body;
    QString skinAvatar;

    Q_INVOKABLE void paraOuCorrePlayer();
    Q_INVOKABLE void clickPulo();
    /// The animation follows in the next frame.
    void SetCurrentState(PlayerStates state) { currentState = state; }

    /// Switches auto-run off and shows it: the idle pose, and the run picture on the button.
    void standStill();
    /// Puts the character on its feet at `position`, whatever happened to it before.
    void reviveAt(Vec2 position);

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    using enum PlayerStates;

    Routine mudaTextura();
    void showRunning();
    void probe();
    void animate();
    void writeVelocity();
    void setSolid(bool solid);
    void takeCheckpoint(Collider& checkpoint);

    void move();
    void moveOnGround();
    void moveOnLadder();
    void moveInWater();
    void moveInLanding();
    void moveOnLedge();
    void moveInAir();
    void moveOnWall();
    void applyJumpRequest();
    void applyStateRules();
    void jumpFromWall();
    void pushUp();
    void face(bool left);
    bool isJumpRequested() const;
    bool isInGroundState() const { return currentState < jumping; }
    bool isOnLadder() const {
        return currentState >= ladderIdle && currentState <= ladderClimbDown;
    }
    bool isSwimming() const { return currentState == swim || currentState == swimIdle; }

    Routine JumpFrames();
    Routine WallFrames();
    Routine LadderToGroundFrames();

    // Each is cleared for a moment, while its probe or rule would misread what has just happened.
    bool jumpFrames = true;
    bool wallFrames = true;
    bool ladderToGroundFrames = true;

    bool isSwim = false;
    bool wallTouch = false;
    bool ladderTouch = false;
    bool naEsteira = false;
    bool clicouPulo = false;
    bool bloqueiaCorrer = true;
    bool facesLeft = false;

    double landingTimeSpeed = 1;
    double jumpSpeed = 0;       ///< Carried through the air; negative to the left.
    double originJumpSpeed = 0; ///< At take-off.
    double bodyGravity = 1;
    Vec2 velocity;
};

} // namespace varnel
