/*
 * Records a component's life-cycle hooks and routine ticks as strings and compares them, in order,
 * with what is expected. The fixture puts a Recorder on a node inside an inactive panel; the tests
 * show, hide or destroy that panel and let frames or game time pass.
 */
#include "support/journey.h"

namespace varnel {
namespace {

class Recorder : public Component {
public:
    QStringList* calls = nullptr;

    Routine tick() {
        while (true) {
            co_await seconds(1);
            calls->append("tick");
        }
    }

protected:
    void onCreate() override { calls->append("create"); }
    void onEnable() override { calls->append("enable"); }
    void onStart() override { calls->append("start"); }
    void onDisable() override { calls->append("disable"); }
    void onDestroy() override { calls->append("destroy"); }
};

class LifeCycleTest : public SceneTest {
protected:
    // The pointer is null until this body runs, after the members are built. No hook may fire
    // before then, which holds because the panel starts inactive.
    LifeCycleTest() { recorder.calls = &calls; }
    // Runs before the members go, so hooks fired by dropping the old scene still find the list
    // alive.
    ~LifeCycleTest() override { app.loadText("Scene {}"); }

    QStringList takeCalls() { return std::exchange(calls, {}); }

    QStringList calls;
    Node root = app.loadText(R"(Scene { Item { objectName: "panel"; Node.active: false
                                               Item { objectName: "inner" } } })");
    Node panel = root.child("panel");
    Node inner = root.child("inner");
    Recorder& recorder = inner.addComponent<Recorder>();
};

TEST_F(LifeCycleTest, FollowsTheActiveStateOfEveryAncestor) {
    app.frame();
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_TRUE(inner.isActiveSelf());
    EXPECT_FALSE(Node::find("inner"));

    panel.show();
    EXPECT_THAT(takeCalls(), ElementsAre("create", "enable"));
    app.frame();
    panel.hide();
    panel.show();
    app.frame();
    EXPECT_THAT(takeCalls(), ElementsAre("start", "disable", "enable"));

    panel.destroy();
    EXPECT_TRUE(inner);
    app.frame();
    EXPECT_THAT(takeCalls(), ElementsAre("disable", "destroy"));
    EXPECT_FALSE(inner);
    inner.setPosition({1, 1});
    EXPECT_THAT(app.log(), Contains("Missing node: cannot move it"));
}

TEST_F(LifeCycleTest, RoutinesFollowGameTimeAndEndWithTheirNode) {
    panel.show();
    app.frame();
    takeCalls();
    const RoutineHandle ticking = recorder.start(recorder.tick());
    recorder.setEnabled(false);
    app.wait(2);
    EXPECT_THAT(takeCalls(), ElementsAre("disable", "tick", "tick"));

    // With game time stopped, two seconds bring no tick. Hiding the panel then ends the routine,
    // and showing it again does not revive it.
    gameClock().setTimeScale(0);
    app.wait(2);
    gameClock().setTimeScale(1);
    panel.hide();
    panel.show();
    app.wait(2);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_FALSE(ticking.isRunning());
}

Task<int> hideThenCount(Node node, QStringList* calls) {
    co_await nextFrame();
    // This hides the node that runs the routine. The disable hook fires at once, the code goes on
    // to its next wait and does not come back, so the caller has no 1 to write down.
    node.hide();
    calls->append("after hiding");
    co_await nextFrame();
    co_return 1;
}

Routine awaitNested(Node node, QStringList* calls) {
    calls->append(QString::number(co_await hideThenCount(node, calls)));
}

TEST_F(LifeCycleTest, ARoutineThatEndsItselfRunsUpToItsNextWait) {
    panel.show();
    app.frame();
    takeCalls();
    recorder.start(awaitNested(panel, &calls));
    app.wait(1);
    EXPECT_THAT(takeCalls(), ElementsAre("disable", "after hiding"));
}

} // namespace
} // namespace varnel
