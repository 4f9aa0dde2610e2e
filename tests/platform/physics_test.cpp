/*
 * Runs small physics scenes and checks contacts, motion, shapes and ray casts. Most tests load a
 * ball above a floor through the fixture, which keeps pointers to the ball's body and contact log;
 * these hold as long as the ball does. Time then passes in the app before the results are read.
 */
#include "platform/physics/body.h"
#include "platform/physics/probes.h"
#include "support/journey.h"

namespace varnel {
namespace {

/// Writes down the contacts of its node, leaving out those that only go on.
class ContactLog : public Component {
public:
    QStringList events;

protected:
    void onTriggerEnter(Collider& other) override { events << "enter " + other.node().name(); }
    void onTriggerExit(Collider& other) override { events << "exit " + other.node().name(); }
    void onCollisionEnter(Collider& other) override { events << "hit " + other.node().name(); }
};

class Physics : public SceneTest {
protected:
    /// A ball of radius 0.5 at (0, 3), above a floor whose top is at y = 0.
    void loadWith(const QByteArray& more, const QByteArray& floorMotion = {}) {
        app.loadText(R"(Scene { World {
            Item {
                objectName: "floor"; Node.layer: "ground"
                BoxCollider { size: Qt.size(40, 1); offset: Qt.point(0, -0.5) } )" +
                     floorMotion + R"(
            }
            Item {
                objectName: "ball"; Node.position: Qt.point(0, 3)
                Body { freezeRotation: true; mass: 2 }
                CircleCollider { friction: 0 }
            })" + more +
                     "} }");
        ball = Node::find("ball");
        body = ball.component<Body>();
        contacts = &ball.addComponent<ContactLog>();
    }

    double height() const { return ball.worldPosition().y(); }

    Node ball;
    Body* body = nullptr;
    ContactLog* contacts = nullptr;
};

TEST_F(Physics, ABodyFallsThroughATriggerAndRestsOnWhatIsSolid) {
    loadWith(R"(Item { objectName: "hoop"; Node.position: Qt.point(0, 1.8)
                       BoxCollider { size: Qt.size(2, 0.2); isTrigger: true } })");
    // Contacts are still reported to a disabled component, as the events below show.
    contacts->setEnabled(false);
    app.wait(2);
    EXPECT_THAT(contacts->events, ElementsAre("enter hoop", "exit hoop", "hit floor"));
    EXPECT_NEAR(height(), 0.5, 0.02);

    ball.component<Collider>()->isTrigger = true;
    app.wait(1);
    EXPECT_LT(height(), -3);
}

TEST_F(Physics, AForceActsForOneStepAndFreezingAndSwitchingOffHold) {
    loadWith("");
    body->gravityScale = 0;
    // Acts for one step: 100 / mass 2 = 50 units per second squared, and a step of 0.02 s leaves a
    // speed of 1. Held for the whole second, it would reach 50.
    body->addForce({100, 0});
    app.wait(1);
    EXPECT_NEAR(body->velocity.x(), 1, 1e-4);

    body->freezeX = true;
    body->velocity = {5, 1};
    const Vec2 before = ball.worldPosition();
    app.wait(1);
    EXPECT_NEAR(distance(ball.worldPosition(), before + Vec2(0, 1)), 0, 1e-3);

    // The body still has its upward speed of 1, but no longer moves.
    body->simulated = false;
    app.wait(1);
    EXPECT_NEAR(height(), before.y() + 1, 1e-3);
}

TEST_F(Physics, ShapesFollowTheirNodesWhenCodeMovesTurnsOrScalesThem) {
    loadWith(R"(Item { objectName: "wedge"; Node.position: Qt.point(10, 5)
        PolygonCollider { isTrigger: true; points: [Qt.point(0, 0), Qt.point(2, 0), Qt.point(0, 1)] } })");
    body->gravityScale = 0;
    ball.setPosition({10, 10});
    const Node wedge = Node::find("wedge");
    wedge.setRotation(90);
    wedge.setScale({0, 0});
    app.wait(0.1);
    EXPECT_THAT(contacts->events, IsEmpty());

    // Turned by 90 degrees and scaled by 3, the wedge has its corners at (10, 5), (10, 11) and (7,
    // 5), so its upright edge passes through the ball at (10, 10). Without the turn it would reach
    // no higher than 8, and without the scale no higher than 7.
    wedge.setScale({3, 3});
    app.wait(0.1);
    // Destroying a touched trigger sends no exit.
    wedge.destroy();
    app.wait(0.1);
    EXPECT_THAT(contacts->events, ElementsAre("enter wedge"));
}

TEST_F(Physics, ARisingPlatformCarriesItsRiderWithoutTossingIt) {
    loadWith("", "Body { kind: Body.Kinematic }");
    app.wait(2);
    tween::position(Node::find("floor"), {0, 8}, 3).ease(Ease::EaseInOutSine);
    // Looked at in each frame, since the end position alone would not show a hop on the way. The
    // probe at the ball's lowest point allows a gap of 0.05.
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
        app.frame();
        ASSERT_TRUE(probes::overlapsCircle(ball.worldPosition() - Vec2(0, 0.5), 0.05, {"ground"}))
            << frame;
    }
    EXPECT_NEAR(height(), 8.5, 0.05);
}

TEST_F(Physics, ARayMeetsTheNearestColliderOfItsLayers) {
    loadWith("");
    app.wait(2);
    EXPECT_EQ(probes::rayCast({0, 5}, {0, -5}).value().collider->node(), ball);
    const probes::Hit hit = probes::rayCast({0, 5}, {0, -5}, {"ground"}).value();
    EXPECT_NEAR(hit.point.y(), 0, 1e-4);
    EXPECT_EQ(hit.normal, Vec2(0, 1));
    // The first ray stops above the floor and the second has no length. The circle does touch the
    // floor, but not on the layer asked for.
    EXPECT_FALSE(probes::rayCast({5, 5}, {5, 1}));
    EXPECT_FALSE(probes::rayCast({5, 5}, {5, 5}));
    EXPECT_FALSE(probes::overlapsCircle({5, 0}, 1, {"water"}));
}

} // namespace
} // namespace varnel
