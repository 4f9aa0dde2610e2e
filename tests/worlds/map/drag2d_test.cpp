/*
 * Drags a prop about a small scene and counts how often its drop handler runs, with and without a
 * target set. A test calls load first, since drops reads the counter from the scene that load
 * stores.
 */
#include "support/journey.h"

#include "platform/physics/collider.h"

namespace varnel {
namespace {

/// A prop at the origin, its target to the left and an empty spot to the right.
class Dragging : public SceneTest {
protected:
    void load(bool hasTarget) {
        // The target item is in the scene either way; only the prop's link to it comes and goes.
        const QByteArray target = hasTarget ? "caraColisente: target;" : "";
        scene_ = app.loadText(R"(Scene { property int drops: 0; World { pixelsPerUnit: 64
            Item { Camera { size: 5.625 } }
            Item { objectName: "Personagem"; Node.position: Qt.point(0, -4)
                   Body { gravityScale: 0 } BoxCollider { size: Qt.size(1, 1) } }
            Item { id: target; objectName: "target"; width: 64; height: 64
                   Node.position: Qt.point(-4, 0); BoxCollider { isTrigger: true } }
            Item { objectName: "spot"; width: 64; height: 64; Node.position: Qt.point(4, 0) }
            Item { objectName: "prop"; width: 64; height: 64; Node.position: Qt.point(0, 0)
                   Body { gravityScale: 0 } BoxCollider { isTrigger: true }
                   Drag2D { )" +
                              target + R"( onQuandoSoltar: drops++ } } } })");
    }

    // The prop must be back at the origin before the count is read, so a following drag starts
    // from the same place.
    int dropsAfter(const QString& place, double seconds) {
        app.drag("prop", place);
        app.wait(seconds);
        EXPECT_EQ(Node::find("prop").position(), Vec2(0, 0)) << "it is back home";
        return drops();
    }

    int drops() const { return scene_.get("drops").toInt(); }

private:
    Node scene_;
};

TEST_F(Dragging, APropWithoutATargetCountsEveryDropAfterItReturns) {
    load(false);
    app.drag("prop", "spot");
    // Nothing is counted at the release itself; the count comes during the wait below.
    EXPECT_EQ(drops(), 0);
    EXPECT_TRUE(Node::find("Personagem").component<BoxCollider>()->isEnabled());
    app.wait(0.15);
    EXPECT_EQ(drops(), 1);
    // With no target set, the target item is a place like the spot, so this drop counts too.
    EXPECT_EQ(dropsAfter("target", 0.15), 2);
}

TEST_F(Dragging, APropWithATargetCountsOnlyADropOnItAndOnlyOnce) {
    load(true);
    EXPECT_EQ(dropsAfter("spot", 0.5), 0);
    EXPECT_EQ(dropsAfter("target", 0.5), 1);
}

} // namespace
} // namespace varnel
