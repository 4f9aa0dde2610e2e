/*
 * Puts the character at chosen places of a test stage, works it by taps and keys, and reads the
 * outcome from its state, animation and position. A test usually begins with startAt, which loads
 * the stage and sets the character down, and then uses waitFor to let a movement reach a given
 * state. The x values in the tests are tied to the stage's layout, so moving a piece there means
 * changing them here.
 */
#include "support/journey.h"
#include "worlds/adventure/character/camera_follow_player.h"
#include "worlds/adventure/character/player.h"
#include "worlds/adventure/kit/enemy.h"

namespace varnel {
namespace {

using State = Player::PlayerStates;

/// The places are those of content/stages/stage0.txt.
class TestStage : public SceneTest {
protected:
    // Has to run before player is used: the pointer is null until then, and it is looked up afresh
    // after each load.
    void load() {
        app.load("faseTeste");
        player = Component::find<Player>();
    }

    void startAt(double x) {
        load();
        // Sits out the first three seconds, in which the character does not move yet. The short
        // wait after the move lets the stage react to the new place.
        app.wait(3.1);
        player->node().setPosition({x, 0.02});
        app.wait(0.1);
    }

    void waitFor(State state) {
        app.waitUntil([&] { return player->currentState == state; }, 5);
    }

    Node shoot(Vec2 from) {
        return instantiate("BulletPiece", Node::find("CenarioInstanciado"), {{"at", from}});
    }

    Vec2 place() const { return player->node().position(); }
    QString playing() const { return player->animation->playing(0); }

    Player* player = nullptr;
};

TEST_F(TestStage, TheCharacterAppearsInThePupilsSkinAndMovesAfterThreeSeconds) {
    // Avatar 2 belongs to "2" alone; another number and even a text that is no number fall back to
    // avatar 1.
    for (const auto& [gender, avatar] : {std::pair("2", 2), {"1", 1}, {"7", 1}, {"x", 1}}) {
        prefs::setString("sexo", gender);
        load();
        app.tap("btRunStop");
        // The two waits lie on either side of the third second: at 2.8 s the tap has moved nothing
        // yet, and at 4 s about one second of running has covered 7 units.
        app.wait(2.8);
        EXPECT_EQ(player->animation->skin(), QString("Imagens/avatar%1/Assassin").arg(avatar));
        EXPECT_NEAR(distance(place(), {}), 0, 0.05);
        app.wait(1.2);
        EXPECT_NEAR(place().x(), 7, 0.5);
    }
}

TEST_F(TestStage, AJumpFromAStandstillCarriesForwardAndASecondTapInTheAirDoesNothing) {
    startAt(0);
    app.tap("btPulo");
    app.wait(0.3);
    app.tap("btPulo");
    waitFor(State::idle);
    app.wait(1);
    EXPECT_NEAR(place().x(), 6.2, 0.3);
    EXPECT_THAT(app.sounds().filter("jump"), SizeIs(1));

    app.setKeyDown("Left", true);
    app.frame();
    EXPECT_EQ(playing(), "crouchIdle");
}

TEST_F(TestStage, TheRunButtonDuringALandingDoesNotLeaveTheCharacterLandingForEver) {
    startAt(0);
    app.tap("btPulo");
    waitFor(State::landing);
    app.tap("btRunStop");
    app.wait(0.3);
    EXPECT_EQ(player->currentState, State::running);
}

TEST_F(TestStage, AWallCatchesTheCharacterAndTheUpKeyJumpsAwayFromIt) {
    startAt(27);
    app.key("Up");
    waitFor(State::wallIdle);
    // A negative x scale mirrors the character, so it has turned round on the wall; the jump then
    // takes it back to the left.
    EXPECT_LT(player->node().scale().x(), 0);
    app.key("Up");
    EXPECT_EQ(playing(), "wallJump");
    waitFor(State::idle);
    EXPECT_LT(place().x(), 24);
}

TEST_F(TestStage, TheCharacterHangsOnALedgeUntilTheUpKey) {
    startAt(47);
    app.tap("btPulo");
    waitFor(State::edgeIdle);
    const auto* camera = Component::find<CameraFollowPlayer>();
    // The jump button must not free it from the ledge. While it hangs, the camera follows
    // something else, and the Up key has to give the camera back at once.
    app.tap("btPulo");
    app.wait(1);
    EXPECT_EQ(playing(), "edgeIdle");
    EXPECT_NE(camera->follow, player->node());

    app.key("Up");
    EXPECT_EQ(playing(), "edgeClimb");
    EXPECT_EQ(camera->follow, player->node());
    waitFor(State::idle);
}

TEST_F(TestStage, ASwimmerKeepsItsDepth) {
    startAt(0);
    // The water lies at a height of 4, which startAt cannot give, as it sets the character down at
    // 0.02.
    player->node().setPosition({97, 4});
    waitFor(State::swimIdle);
    app.frame();
    const Vec2 before = place();
    app.tap("btRunStop");
    app.wait(2);
    EXPECT_EQ(playing(), "swim");
    // Two seconds of swimming cover 4 units to the right, and the height must not change with
    // them.
    EXPECT_NEAR(distance(place(), before + Vec2(4, 0)), 0, 0.15);
}

TEST_F(TestStage, AConveyorCarriesTheCharacterBackAndThenSetsItRunning) {
    startAt(117);
    const double before = place().x();
    app.wait(0.3);
    // 2.1 units in 0.3 s is 7 units a second, to the left.
    EXPECT_NEAR(place().x(), before - 2.1, 0.2);
    EXPECT_FALSE(player->correrAutomatico);
    app.waitUntil([&] { return player->correrAutomatico; }, 2);
    EXPECT_LT(place().x(), 112);
}

TEST_F(TestStage, AnObstacleDropsTheCharacterThroughTheGround) {
    startAt(123);
    app.tap("btRunStop");
    app.waitFor("pow");
    app.waitFor("telaGameOver", 2);
    EXPECT_LT(place().y(), -5);
}

TEST_F(TestStage, AGoalIsCelebratedOnce) {
    startAt(10);
    EXPECT_EQ(playing(), "celebration");
    EXPECT_EQ(app.node("goal").get("color"), QColor("#FFC531"));
    waitFor(State::idle);
    // Leaves the goal and comes back to it; a second celebration would show as a state other than
    // idle.
    for (const double x : {0, 10}) {
        player->node().setPosition({x, 0.02});
        app.wait(0.1);
    }
    EXPECT_EQ(player->currentState, State::idle);
}

TEST_F(TestStage, AnEnemyPatrolsAndDiesOfTheEleventhHit) {
    load();
    const Node robot = Node::find("enemy");
    app.wait(4);
    EXPECT_NEAR(robot.position().x(), 4, 0.2);
    EXPECT_LT(robot.scale().x(), 0);

    // The check comes before each shot, so the enemy must still live after ten hits. The wait lets
    // one bullet arrive before the next is fired.
    for (int hit = 1; hit <= 11; ++hit) {
        EXPECT_FALSE(robot.component<Enemy>()->dead);
        shoot(robot.worldPosition() + Vec2(-2, 0.6));
        app.wait(0.6);
    }
    // An enemy that patrolled on after its death would have left this place a second later.
    const Vec2 grave = robot.position();
    app.wait(1);
    EXPECT_TRUE(robot.component<Enemy>()->dead);
    EXPECT_EQ(robot.position(), grave);
}

TEST_F(TestStage, AHitTargetSwellsAndGoesAndABulletEndsAtAWall) {
    load();
    const Node target = Node::find("target");
    shoot({82, 2});
    const Node stray = shoot({25, 4});
    app.wait(0.4);
    // From 25 to 30 in 0.4 s is 12.5 units a second.
    EXPECT_NEAR(stray.position().x(), 30, 0.8);
    app.wait(1);
    // A Node tests false once its object is gone, which is also how the wait for the target below
    // ends.
    EXPECT_FALSE(stray);
    EXPECT_GT(target.scale().x(), 1.5);
    app.waitUntil([&] { return !target; }, 8);
}

} // namespace
} // namespace varnel
