/*
 * Turns the current state into this frame's velocity: move() picks a handler by state, then a jump
 * request and the general state rules correct the result, in that order. Handlers write to
 * velocity, while jumps and the cap on a wall slide act on the body itself. jumpSpeed and
 * originJumpSpeed carry the horizontal speed from take-off through the air into the landing. Short
 * routines hold a flag down after a jump or a climb, so that the contact just left is not misread.
 */
#include "worlds/adventure/character/player.h"

#include "platform/ui/input.h"
#include "worlds/adventure/character/camera_follow_player.h"

namespace varnel {

namespace {

constexpr double takeOffSeconds = 0.2;
constexpr double ladderTopSeconds = 0.4;
constexpr double airSteeringRate = 2; // per second

/// A speed raised to `least` in its own direction; none stays none.
double atLeast(double speed, double least) {
    // With a least of 7, -3 becomes -7 and 9 stays 9.
    return speed == 0 ? 0 : std::copysign(std::max(std::abs(speed), least), speed);
}

Routine clearFor(bool* flag, double duration) {
    *flag = false;
    co_await seconds(duration);
    *flag = true;
}

} // namespace

void Player::move() {
    // Order matters: isSwim is a flag, not a state, so a ground or ladder state wins over it.
    if (isInGroundState())
        moveOnGround();
    else if (isOnLadder())
        moveOnLadder();
    else if (isSwim)
        moveInWater();
    else if (currentState == landing)
        moveInLanding();
    else if (currentState == edgeClimb || currentState == edgeIdle)
        moveOnLedge();
    else if (currentState != celebration)
        moveInAir();

    applyJumpRequest();
    applyStateRules();
}

void Player::moveOnGround() {
    if (naEsteira)
        velocity.setX(-runSpeed);
    // Comes second, so auto-run replaces the leftward drift rather than adding to it.
    if (correrAutomatico) {
        currentState = running;
        velocity.setX(runSpeed);
    }
}

void Player::moveOnLadder() {
    if (!ladderTouch) {
        currentState = idle;
    } else if (!correrAutomatico) {
        currentState = ladderIdle;
        velocity.setY(0);
    } else if (facesLeft) {
        currentState = ladderClimbDown;
        velocity = {isGrounded ? runSpeed : -runSpeed, -walkSpeed};
    } else {
        currentState = ladderClimbUp;
        velocity = {runSpeed, walkSpeed};
    }
}

void Player::moveInWater() {
    currentState = correrAutomatico ? swim : swimIdle;
    velocity.setY(0);
    if (correrAutomatico) {
        face(false);
        velocity.setX(swimSpeed);
    }
}

void Player::moveInLanding() {
    // Without auto-run the landing keeps its full slowdown, for a run that is switched on late.
    if (!correrAutomatico)
        return;
    // With the defaults, a jump at 7 lands at 3.5 and is back near 7 after a quarter of a second.
    // The absolute value sends a leftward jump off to the right.
    velocity.setX(std::abs(jumpSpeed) / landingTimeSpeed);
    if (landingTimeSpeed > 1)
        landingTimeSpeed -= landingSpeedReduceTime * gameClock().deltaTime();
}

void Player::moveOnLedge() {
    if (!keyboard::wentDown(Qt::Key_Up))
        return;
    velocity.setX(runSpeed);
    // LedgeHang pointed the camera at the ledge; this gives it back to the character.
    mainCamera->follow = node();
    currentState = edgeClimb;
}

void Player::moveInAir() {
    if (isGrounded) {
        currentState = landing;
        landingTimeSpeed = landingSpeedReduce;
        return;
    }
    if (currentState == wallIdle) {
        moveOnWall();
        return;
    }
    const bool isRising =
        currentState == jumping || currentState == wallJump || currentState == doubleJump;
    if (!isRising && currentState != falling)
        return;

    velocity.setX(jumpSpeed);
    if (wallTouch && (!isRising || jumpSpeed != 0)) {
        face(jumpSpeed >= 0); // Away from the wall.
        currentState = wallIdle;
    }
    if (correrAutomatico) {
        const double amount = std::min(1.0, airSteeringRate * gameClock().deltaTime());
        // Facing left brakes towards 0, otherwise the take-off speed returns. In a frame of 0.02 s
        // the amount is 0.04, so 7 brakes to 6.72.
        jumpSpeed = std::lerp(jumpSpeed, facesLeft ? 0 : originJumpSpeed, amount);
        velocity.setX(jumpSpeed);
    }
}

void Player::moveOnWall() {
    if (!wallTouch)
        currentState = falling;
    if (isJumpRequested())
        jumpFromWall();
    // Caps the slide only: a fall of -14 becomes -10, while -3 stays.
    body->velocity.setY(std::max(body->velocity.y(), terminalVelocityWall));
    // Read after jumpFromWall, so a wall jump already leaves in its new direction.
    velocity.setX(jumpSpeed);
}

void Player::jumpFromWall() {
    // Turns the flight round at no less than running speed: 5 becomes -7, -9 becomes 9.
    jumpSpeed = originJumpSpeed = -atLeast(jumpSpeed, runSpeed);
    // Drops the slide's downward speed first, or it would eat into the push.
    body->velocity = {body->velocity.x() / 2, 0};
    pushUp();
    wallTouch = false;
    currentState = wallJump;
    clicouPulo = false;
    start(WallFrames());
}

void Player::applyJumpRequest() {
    if (!isJumpRequested())
        return;
    // Used up even when no jump follows, so a click in mid-air is not saved for the landing.
    clicouPulo = false;
    velocity.setX(runSpeed);
    const bool handsAreBusy = (currentState >= pushIdle && currentState <= pull) ||
                              currentState == edgeClimb || currentState == edgeIdle;
    if (!isGrounded || handsAreBusy)
        return;
    currentState = jumping;
    pushUp();
    // Still set, this would make moveInAir turn the jump into a landing.
    isGrounded = false;
    jumpSpeed = originJumpSpeed = runSpeed;
    start(JumpFrames());
}

void Player::applyStateRules() {
    if (isInGroundState() && velocity.x() == 0)
        currentState = keyboard::isDown(Qt::Key_Left) ? crouchIdle : idle;
    // Off an edge the running speed carries on into the fall. The ladder flag holds this back for
    // 0.4 s after a climb, when the feet may not have found ground yet.
    if (isInGroundState() && !isGrounded && body->velocity.y() < 0 && ladderToGroundFrames) {
        currentState = falling;
        jumpSpeed = originJumpSpeed = velocity.x();
    }
    // Comes after the fall rule, so touching a ladder also catches a character that has just begun
    // to fall.
    if (ladderTouch && !isOnLadder())
        currentState = ladderIdle;
    if (previousState == ladderClimbUp && !isOnLadder())
        start(LadderToGroundFrames());
}

void Player::pushUp() {
    body->addForce({0, jumpHeight});
}

void Player::face(bool left) {
    facesLeft = left;
    // Taken from y, which keeps its sign when x is mirrored.
    const double size = node().scale().y();
    node().setScale({left ? -size : size, size});
}

bool Player::isJumpRequested() const {
    return clicouPulo || keyboard::wentDown(Qt::Key_Up);
}

Routine Player::JumpFrames() {
    return clearFor(&jumpFrames, takeOffSeconds);
}

Routine Player::WallFrames() {
    return clearFor(&wallFrames, takeOffSeconds);
}

Routine Player::LadderToGroundFrames() {
    return clearFor(&ladderToGroundFrames, ladderTopSeconds);
}

} // namespace varnel
