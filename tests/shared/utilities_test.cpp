/*
 * Tests small helpers: the shuffles as plain functions, the others mostly in scenes of a few
 * nodes. The timed tests start a tween, let the app run to a chosen moment and compare the values
 * reached by then.
 */
#include "support/journey.h"

#include "shared/bloquear_click.h"
#include "shared/izorv_tween.h"
#include "shared/randomizar.h"
#include "shared/uteis.h"

#include <set>

namespace varnel {
namespace {

using Shared = SceneTest;

std::set<QList<int>> ordersFrom(void (*shuffle)(QList<int>&)) {
    std::set<QList<int>> orders;
    // With six equally likely orders, the chance that 500 shuffles miss a given one is (5/6)^500,
    // about 10^-40.
    for (int i = 0; i < 500; ++i) {
        QList<int> numbers{1, 2, 3};
        shuffle(numbers);
        orders.insert(numbers);
    }
    return orders;
}

TEST(Shuffles, ReachEveryOrderExceptThatTheCyclicOneMovesEveryElement) {
    EXPECT_THAT(ordersFrom(Randomizar::randomizaNumero), SizeIs(6));
    EXPECT_THAT(ordersFrom([](QList<int>& list) { list = uteis::Embaralharlista(list); }),
                SizeIs(6));
    // Of the six orders of three numbers, only these two leave none in its place; the set keeps
    // them sorted, hence the fixed sequence.
    EXPECT_THAT(ordersFrom(Randomizar::RANDOMIZARARRAY),
                ElementsAre(QList{2, 3, 1}, QList{3, 1, 2}));
}

TEST(Uteis, TheTimeHasNoLeadingZeros) {
    EXPECT_EQ(uteis::pegaHora(QTime(8, 0, 9)), "8:0:9");
}

TEST_F(Shared, ARectangleHoldsItsLeftAndTopEdgesOnly) {
    const Node box = app.loadText("Item { x: 100; y: 20; width: 50; height: 40 }");
    // The point's y counts up from the bottom of the screen: the top edge, at y 20, is 700, and
    // the bottom edge, 40 lower, is 660.
    EXPECT_TRUE(uteis::Colidiu(box, {100, 700}));
    EXPECT_FALSE(uteis::Colidiu(box, {150, 700}));
    EXPECT_FALSE(uteis::Colidiu(box, {100, 660}));
}

TEST_F(Shared, TheClickBlockerSparesNamesakesAndSkipsDestroyedColliders) {
    const Node root = app.loadText(R"(Item { BloquearClick {}
        Item { objectName: "key"; BoxCollider {} }  Item { objectName: "key"; BoxCollider {} }
        Item { BoxCollider {} }  Item { BoxCollider {} } })");
    auto& blocker = *root.component<BloquearClick>();
    const auto isOn = [&](int i) { return root.child(i).component<BoxCollider>()->isEnabled(); };
    blocker.LoadLista();
    // Destroyed after the list was loaded, so that blocking meets an entry whose collider is gone.
    root.child(3).destroy();
    app.frame();
    blocker.BloquearClicks(root.child(0));
    EXPECT_TRUE(isOn(0) && isOn(1) && !isOn(2));
    blocker.DesbloquearClicks();
    EXPECT_TRUE(isOn(2));
}

TEST_F(Shared, TheLauncherFadesOnlyTheMatchingKindOfImageAndFillsInSteps) {
    const Node root = app.loadText(R"(Item { IZorvTween {}
        Picture { raw: true; Node.active: false }  Picture { raw: true; Node.active: false }  Bar {} })");
    auto& launcher = *root.component<IZorvTween>();
    launcher.IniciarTweenAlpha(root.child(0), 1, 1, 0, true, 0, true, true);
    launcher.IniciarTweenAlpha(root.child(1), 1, 1, 0, true, 0, false, false);
    launcher.IniciarTweenFill(root.child(2), 0.3, 1.45, 0);
    // 1.5 s is the delay of 1 s plus half of the fade of 1 s, hence alpha 0.5; at 2 s the fade is
    // over. The bar's 0.9 is three steps of 0.3, and it ends at 1, not 1.2.
    app.wait(1.5);
    EXPECT_NEAR(root.child(0).alpha(), 0.5, 1e-6);
    EXPECT_TRUE(root.child(1).isActive());
    EXPECT_EQ(root.child(1).alpha(), 1);
    EXPECT_NEAR(Image(root.child(2)).fillAmount(), 0.9, 1e-6);
    app.wait(0.5);
    EXPECT_FALSE(root.child(0).isActive());
    EXPECT_EQ(Image(root.child(2)).fillAmount(), 1);
}

TEST_F(Shared, ATweenInASceneLoopsWhileItsNodeIsActive) {
    const Node node = app.loadText(R"(Item { ZorvTween { loop: true; posicao: ({ ativo: true,
        doEstadoAtual: false, inicio: Qt.point(0, 0), destino: Qt.point(60, 0), tempo: 1 }) } })");
    // A single run would be over after 1 s; 0.55 s into the second, the node is near the middle of
    // 0 to 60.
    app.wait(1.55);
    EXPECT_NEAR(node.position().x(), 30, 3);
}

} // namespace
} // namespace varnel
