/*
 * Builds a small world of text around a single piece of the adventure, lets time pass and compares
 * where things are with worked-out values. load supplies the piece at (2, 10), and visit moves a
 * named node into or out of its reach. The tests share that place, so the expected positions are
 * to be read from it. Times matter as much as places, since most pieces are driven by the clock.
 */
#include "platform/animation/line_drawer.h"
#include "support/journey.h"
#include "worlds/adventure/character/camera_follow_player.h"

namespace varnel {
namespace {

class Pieces : public SceneTest {
protected:
    /// A world with a node "piece" at (2, 10) that holds `inside`, and a weightless "Player".
    Node load(const QByteArray& inside, const QByteArray& beside = {}) {
        // The player waits at (-50, 0), far from the piece, until visit moves it. Having no
        // gravity, it does not fall from where it is put.
        app.loadText(R"(Scene { property real unit: 100; World {
            Item { objectName: "Player"; Node.tag: "Player"; Node.position: Qt.point(-50, 0)
                   Body { gravityScale: 0 } CircleCollider {} }
            Item { objectName: "piece"; Node.position: Qt.point(2, 10); )" +
                     inside + " } " + beside + " } }");
        return Node::find("piece");
    }

    // The wait gives the physics time to notice the arrival or the departure; without it a
    // following visit could undo the move unseen.
    void visit(const QString& visitor, Vec2 place) {
        Node::find(visitor).setPosition(place);
        app.wait(0.1);
    }
};

TEST_F(Pieces, EachTweenedPieceIsWhereItsSettingsPutIt) {
    // A case without a position expects the place that load gave, so the turning pieces are also
    // checked not to wander.
    struct Case {
        const char* component;
        double seconds;
        double degrees;
        Vec2 position{2, 10};
    };
    // The first two rows tell a restart from a yoyo: a quarter into the second loop to 80 degrees,
    // the one stands at 20 and the other, on its way back, at 60. The third is not active and
    // stays at 0. Prancha waits 1 s and turns for 1 s: it rests at 90 degrees from second 2 to 3,
    // at 0 from 4 to 5, and at 90 again from 6.
    const Case cases[] = {
        {"MovimentoRodas { rotacao { ativo: true; destino: 80; tempo: 1; numLoop: 2 } }", 1.25, 20},
        {"Martelo { rotacao { ativo: true; destino: 80; tempo: 1; numLoop: 2; yoyo: true } }", 1.25,
         60},
        {"Martelo { rotacao { destino: 80; tempo: 1 } }", 1, 0},
        {"Pendulo { rotacao { ativo: true; doEstadoAtual: false; inicio: -30; destino: 5; tempo: 1 "
         "} }",
         2, 80},
        {"Prancha { rotacao { ativo: true; tempo: 1; espera: 1 } }", 2.5, 90},
        {"Prancha { rotacao { ativo: true; tempo: 1; espera: 1 } }", 4.5, 0},
        {"Prancha { rotacao { ativo: true; tempo: 1; espera: 1 } }", 6.5, 90},
        {"Pistao { posicao { ativo: true; destino: Qt.point(2, 6); tempo: 1; numLoop: 3 } }",
         1.5,
         0,
         {2, 8}},
        {"Pistao { posicao { ativo: true; destino: Qt.point(2, 6); tempo: 1; numLoop: 3; eRect: "
         "true } }",
         1.5,
         0,
         {2, 6}},
        {"PlataformaMovimento { tempo: 2; delay: 1 }", 3.5, 0, {2, 4}},
        {"Danca { temPulinho: false }", 0.3, 0, {2, 10.3}},
        {"MoveObjetos {}", 0.1, 0, {1200, 300}},
    };
    for (const Case& one : cases) {
        const Node piece = load(one.component);
        app.wait(one.seconds);
        EXPECT_NEAR(piece.rotation(), one.degrees, 2) << one.component;
        EXPECT_NEAR(distance(piece.position(), one.position), 0, 0.1) << one.component;
    }
}

TEST_F(Pieces, ACannonFiresEveryThreeSecondsUntilTheCharacterHasLeft) {
    const Node cannon = load(R"(BoxCollider { size: Qt.size(4, 4); isTrigger: true }
        Canhao { tiro: "Cannonball"; explosao: "MuzzleFlash"; posiTiro: breech; posiExplosao: muzzle }
        AudioSource { clip: "Sons/Efeitos/cannon" } Item { id: breech } Item { id: muzzle })");
    app.wait(4);
    // child(0) is the breech, which holds the balls, and child(1) the muzzle, which holds the
    // flashes. The ball fired at 3 s has had about a second to fly 6 units to the left.
    ASSERT_THAT(cannon.child(0).children(), SizeIs(1));
    EXPECT_NEAR(cannon.child(0).child(0).position().x(), -6, 0.3);

    // Passes through the cannon's 4 by 4 box and out again. Firing on every three seconds would
    // give four sounds by 12 s; two show that it stopped. The balls and flashes must have cleared
    // themselves away as well.
    visit("Player", {2, 11});
    visit("Player", {20, 11});
    app.wait(10);
    EXPECT_THAT(app.sounds().filter("cannon"), SizeIs(2));
    EXPECT_THAT(cannon.child(0).children() + cannon.child(1).children(), IsEmpty());
}

TEST_F(Pieces, AWheelRollsFromWhenItIsWokenAndOnlyItsStopSendsItBack) {
    load(R"(Item { id: wheel; objectName: "wheel"
                   Roda { enabled: false; speed: 5 } Body { gravityScale: 0 }
                   CircleCollider { isTrigger: true } }
            Item { BoxCollider { isTrigger: true; size: Qt.size(20, 4); offset: Qt.point(-10, 0) }
                   WakeLine { piece: wheel } })",
         R"(Item { Node.tag: "colisor"; Node.position: Qt.point(-9, 10); CircleCollider {} })");
    const Node wheel = Node::find("wheel");
    app.wait(2);
    // The wheel sleeps although its own collider lies at the edge of the wake line's box, which
    // spans x from -18 to 2. The player is what wakes it.
    EXPECT_NEAR(wheel.worldPosition().x(), 2, 0.01);
    visit("Player", {-10, 10});
    app.wait(1.4);
    // 0.1 s in visit and 1.4 s here at speed 5 make 7.5 units: from 2 to -5.5. A second later it
    // is on its way back to the right.
    EXPECT_NEAR(wheel.worldPosition().x(), -5.5, 0.2);
    app.wait(1);
    EXPECT_NEAR(wheel.worldPosition().x(), -0.3, 0.4);
}

TEST_F(Pieces, ARopeFollowsItsAnchorWithItsLoadOnTheLastSection) {
    const Node rope = load(R"(id: rope; LineDrawer {} Item { id: load; objectName: "load" }
        Corda { whatTheRopeIsConnectedTo: rope; whatIsHangingFromTheRope: load })");
    app.wait(1);
    tween::position(rope, {12, 10}, 4).ease(Ease::EaseInOutSine);
    // The anchor's move takes 4 s, which leaves the rope one second to calm down. The wide
    // tolerance on its end allows for the swing that remains.
    app.wait(5);
    const QList<Vec2>& points = rope.component<LineDrawer>()->points();
    ASSERT_THAT(points, SizeIs(15));
    EXPECT_EQ(points.first(), Vec2(12, 10));
    EXPECT_NEAR(distance(points.last(), Node::find("load").worldPosition()), 0, 1e-3);
    EXPECT_NEAR(distance(points.last(), {12, 2.5}), 0, 0.8);
}

TEST_F(Pieces, AnOnOffAreaSwitchesOffWhatWasThereAndWhatLeavesIt) {
    const Node area = load(
        "LigaDesligaObstaculos {} BoxCollider { size: Qt.size(4, 4); isTrigger: true }",
        R"(Item { objectName: "rock"; Node.tag: "obstaculo2"; Body { gravityScale: 0 } CircleCollider {} })");
    const Node rock = area.parent().child("rock");
    // The rock goes off in the first frame, before any visit. Shown again by hand, it may enter
    // the area and stay on, and it is leaving that switches it off.
    app.frame();
    EXPECT_FALSE(rock.isActive());
    rock.show();
    visit("rock", {2, 10});
    EXPECT_TRUE(rock.isActive());
    visit("rock", {20, 10});
    EXPECT_FALSE(rock.isActive());
}

TEST_F(Pieces, TheCameraCoversATenthOfTheWayEachStepAndStaysWhenToldNotToFollow) {
    const Node camera =
        load("CameraFollowPlayer { follow: marker; offsetX: 3 }",
             R"(Item { id: marker; objectName: "marker"; Node.position: Qt.point(10, 4) })");
    // The marker's (10, 4) with the offset of 3 added to x.
    const Vec2 target{13, 4};
    const double start = distance(camera.position(), target);
    app.wait(1);
    // 50 steps of 0.02 s at a smoothing of 5 leave 0.9 to the 50th of the way.
    EXPECT_NEAR(distance(camera.position(), target) / start, std::pow(0.9, 50), 0.001);
    // After 150 steps about a ten-millionth of the 12.5 units is left, far below the tolerance.
    app.wait(2);
    EXPECT_NEAR(distance(camera.position(), target), 0, 0.001);

    Component::find<CameraFollowPlayer>()->podeSeguir = false;
    const Vec2 settled = camera.position();
    Node::find("marker").setPosition({30, -5});
    app.wait(1);
    EXPECT_EQ(camera.position(), settled);
}

} // namespace
} // namespace varnel
