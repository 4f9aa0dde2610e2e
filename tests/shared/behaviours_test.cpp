/*
 * Exercises small behaviours by placing them in scenes written as text, then tapping, dragging,
 * hiding or waiting, and comparing where nodes are, what they show or which sounds were heard.
 * Only the first test calls a plain function without a scene. Many checks depend on the moment: a
 * behaviour needs a frame or a stretch of test time to act before its result can be read.
 */
#include "support/journey.h"

#include "platform/scene/camera.h"
#include "shared/behaviours/alpha_hit_test.h"

namespace varnel {
namespace {

using Behaviours = SceneTest;

TEST(AlphaHitTest, FindsThePixelThatIsDrawnAtAPoint) {
    struct Case {
        Vec2 point;
        QMargins borders;
        QPoint pixel;
    };
    const QMargins sliced(10, 5, 10, 20);
    // Without borders the point is scaled: x 100 of 200 becomes pixel 50 of 100, and the far edge
    // is held at 99. With borders the edges keep their size: x 8 stays 8, and x 195, five from the
    // right, becomes 95. Between them the 180 wide middle maps to 80 pixels, so 100 becomes 10 +
    // 90 * 80 / 180 = 50.
    const Case cases[] = {{{100, 50}, {}, {50, 50}},     {{8, 25}, {}, {4, 25}},
                          {{200, 100}, {}, {99, 99}},    {{8, 19}, sliced, {8, 19}},
                          {{100, 50}, sliced, {50, 50}}, {{195, 97}, sliced, {95, 97}}};
    for (const Case& each : cases)
        EXPECT_EQ(spritePixelAt(each.point, {200, 100}, {100, 100}, each.borders), each.pixel);
}

TEST_F(Behaviours, APressOnATransparentPixelReachesWhatLiesBeneath) {
    // Both nodes write into the text of the outer one, so a single label tells which of them took
    // the press.
    const auto load = [&](const QByteArray& filter, const QByteArray& source) {
        return app.loadText(R"(Pressable {
            width: 170; height: 170; onClicked: text = "beneath"
            Pressable {
                property string source: ")" +
                            source + R"("
                objectName: "top"; anchors.fill: parent; onClicked: parent.text = "top"
                )" + filter +
                            " {} } }");
    };
    const auto hitAt = [&](const Label& scene, QPointF point) {
        app.tapAt(point);
        return scene.text();
    };
    const QPointF starTip(85, 20);
    const QPointF betweenItsLegs(85, 150);

    // After the drawing changes, the first filter still lets the press through between the legs,
    // as with the star, while the second goes by the new drawing.
    for (const auto& [filter, afterChange] :
         {std::pair{"ClicaVazioUI", "beneath"}, std::pair{"ClicaVazioUIv2", "top"}}) {
        const Node scene = load(filter, "samples/star");
        EXPECT_EQ(hitAt(scene, starTip), "top");
        EXPECT_EQ(hitAt(scene, betweenItsLegs), "beneath");
        app.node("top").set("source", "theme/sky");
        EXPECT_EQ(hitAt(scene, betweenItsLegs), afterChange);
    }
    EXPECT_EQ(hitAt(load("ClicaVazioUI", ""), betweenItsLegs), "top");

    const Node unreadable = load("ClicaVazioUIv2", "no/such/drawing");
    // The same node answers differently to two presses: the first passes through and the second is
    // taken. The order of these two lines therefore matters, and both presses together leave one
    // warning.
    EXPECT_EQ(hitAt(unreadable, starTip), "beneath");
    EXPECT_EQ(hitAt(unreadable, betweenItsLegs), "top");
    EXPECT_THAT(app.log().filter("Mask texture not readable"), SizeIs(1));
}

TEST_F(Behaviours, ADroppedNodeStaysOrGoesBackAfterItsHandlers) {
    // The drag covers (120, 60). The handler must see the node at the drop point even when it then
    // returns to its start. With somenteY the x stays 0, and xFixo adds 5 at each of the twelve
    // steps, which makes 60.
    const std::tuple<QByteArray, Vec2, Vec2> cases[] = {
        {"", {120, 60}, {0, 0}},
        {"volta: false", {120, 60}, {120, 60}},
        {"volta: false; somenteY: true", {0, 60}, {0, 60}},
        {"volta: false; somenteY: true; xFixo: 5", {60, 60}, {60, 60}}}; // In twelve steps.
    for (const auto& [settings, dropped, final] : cases) {
        const Node box = app.loadText(R"(Item {
            id: box; width: 50; height: 50
            property point droppedAt
            DragAndDrop { onExecutaQuandoSolta: box.droppedAt = Qt.point(box.x, box.y); )" +
                                      settings + " } }");
        app.dragBetween({10, 10}, {130, 70});
        EXPECT_LT(distance(box.get("droppedAt").toPointF(), dropped), 0.01);
        EXPECT_LT(distance({box.get("x").toDouble(), box.get("y").toDouble()}, final), 0.01);
    }
}

TEST_F(Behaviours, PressesInQuickSuccessionClickOnce) {
    app.loadText(R"(Item { objectName: "Efeitos_Audio"; AudioSource {} SomQuandoClica {} })");
    // A second press after 0.1 seconds is swallowed, and one after 0.3 seconds sounds again.
    for (const auto& [gap, clicks] : {std::pair{0.1, 1}, std::pair{0.3, 2}}) {
        app.tapAt({5, 5});
        app.wait(gap);
        app.tapAt({5, 5});
        // Keeps the two pairs apart, so that the first press of the next pair is not taken for a
        // quick repeat.
        app.wait(1);
        EXPECT_THAT(app.sounds(), SizeIs(clicks));
    }
}

TEST_F(Behaviours, NodesFitThemselvesToTheScreen) {
    app.resize({1024, 768}); // The canvas is then 1280 x 960.
    const Node root = app.loadText(R"(Scene {
        Item { objectName: "eye"; Camera {} AjusteResolucao2D {} }
        Item { objectName: "top"; y: 300; width: 80; height: 40; Alinha {} }
        Item { width: 100; height: 100; Item { objectName: "wide"; EscalaParaTela2 {} } }
        Item {
            width: 2208; height: 1104; EscalaParaTela {}
            Item { objectName: "shown"; width: 552; height: 276; Node.position: Qt.point(276, 0) }
            Item { objectName: "hidden"; width: 552; Node.active: false }
        } })");
    app.frame();
    // The expected size is half the canvas height divided by 100: 480 / 100 = 4.8.
    EXPECT_DOUBLE_EQ(root.child("eye").component<Camera>()->size(), 4.8);
    EXPECT_NEAR(app.areaOf("top").top(), 0, 0.01);
    // 740 is half of 1280 plus 100, and 580 is half of 960 plus 100.
    EXPECT_EQ(root.child("wide").size(), QSizeF(740, 580));
    EXPECT_EQ(root.child("wide").position(), Vec2(0, 0));
    // The canvas is 1280 wide and the parent 2208, so the children shrink by 1280 / 2208: 552
    // becomes 320 and 276 becomes 160, in size and position alike. The inactive child keeps its
    // 552.
    EXPECT_EQ(root.child("shown").size(), QSizeF(320, 160));
    EXPECT_EQ(root.child("shown").position(), Vec2(160, 0));
    EXPECT_EQ(root.child("hidden").size().width(), 552);
}

TEST_F(Behaviours, ANewParentChangesNothingThatShows) {
    const Node root = app.loadText(R"(Scene {
        Item { id: home; x: 300; y: 200; Node.rotation: 30; Node.scale: Qt.point(2, 2) }
        Item { objectName: "moved"; x: 40; y: 60; width: 80; height: 20; SetParent { recebeConteudo: home } }
    })");
    // The node is looked up through app, as it no longer is a direct child of the root.
    EXPECT_NE(app.node("moved").parent(), root);
    // The new parent is shifted, turned by 30 degrees and doubled in scale, and all of that must
    // be cancelled out. Checking two opposite corners catches a wrong scale or turn that one
    // corner could miss.
    EXPECT_LT(distance(app.areaOf("moved").topLeft(), {40, 60}), 0.01);
    EXPECT_LT(distance(app.areaOf("moved").bottomRight(), {120, 80}), 0.01);
}

TEST_F(Behaviours, NodesRemoveAndRevealThemselves) {
    const Node root = app.loadText(R"(Scene {
        Item { objectName: "eye"; RemoveCameraSeNecessario {} }
        Item { objectName: "lateEye"; Node.active: false; RemoveCameraSeNecessario {} }
        Item { objectName: "spark"; AutoDestroy { tempo: 1 } }
        Item { id: start; objectName: "start" }
        Picture { objectName: "prize"; BloqueiaSeStartExisir { btStart: start } }
        Picture { objectName: "marker"; RemoveRendererSprite {} }
    })");
    // A picture counts as hidden when its fill amount is zero; the node itself stays active.
    const auto isDrawn = [&](const char* name) { return Image(app.node(name)).fillAmount() > 0; };
    app.wait(0.9);
    EXPECT_TRUE(app.sees("spark") && app.sees("eye"));
    EXPECT_FALSE(isDrawn("prize") || isDrawn("marker"));

    root.child("start").hide();
    // The start node must be away for a moment for the prize to notice. This also brings the time
    // to 1.1 seconds, past the one second the spark lives.
    app.wait(0.2);
    root.child("start").show();
    app.frame();
    // The start node is visible again here, yet the prize stays revealed.
    EXPECT_TRUE(isDrawn("prize"));
    EXPECT_FALSE(root.child("spark"));

    // The camera shown before a second scene came was kept; one first shown afterwards removes
    // itself.
    app.add("Samples");
    root.child("lateEye").show();
    app.frame();
    EXPECT_FALSE(root.child("lateEye"));
}

TEST_F(Behaviours, ANodeGrowsAgainEachTimeItIsShown) {
    const Node card = app.loadText(
        "Item { OpenCloseAnimation { id: grow } AtivarAoCarregar { animation: grow } }");
    app.wait(0.1);
    card.hide();
    app.wait(1);
    // A hidden card is back at scale zero, so that showing it again can start the growth from
    // nothing.
    EXPECT_EQ(card.scale(), Vec2(0, 0));
    card.show();
    app.wait(1);
    EXPECT_EQ(card.scale(), Vec2(1, 1));
}

} // namespace
} // namespace varnel
