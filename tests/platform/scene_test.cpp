/*
 * Loads small scenes from text and drives them as a user would, by taps, keys, window sizes and
 * passing time. The tests cover where nodes land on the screen, which of them get input, how a
 * flattened picture is drawn, and how tweens and easing curves run. Positions count upwards in y,
 * while areas and taps count down from the top of the window.
 */
#include "support/journey.h"

#include "platform/device/device.h"
#include "platform/scene/camera.h"

#include <QImage>

namespace varnel {
namespace {

TEST_F(SceneTest, PositionsAreFromTheParentsPivotWithYUpAtEveryWindowSize) {
    const Node root = app.loadText(R"(Scene {
        Item { objectName: "arm"; width: 100; height: 100; Node.position: Qt.point(200, 100)
               Item { objectName: "hand"; width: 10; height: 10; Node.position: Qt.point(50, 0) } } })");
    // The window's centre is (640, 360). The arm is 200 to the right and 100 up, at (840, 260),
    // and the hand 50 further right.
    EXPECT_EQ(app.areaOf("hand").center(), QPointF(890, 260));

    root.child("arm").setRotation(90);
    root.child("arm").setScale({2, 1});
    // The hand's offset of 50 is doubled by the scale and turned to point up, so it lies 100 above
    // the arm's (840, 460). World positions count from the bottom left corner.
    EXPECT_LT(distance(root.child("hand").worldPosition(), {840, 560}), 0.01);

    app.resize({1024, 768});
    // The width stays at 1280 units and the height grows to 960, at 0.8 pixels a unit. The arm is
    // at (840, 380) in units, which is (672, 304) in pixels.
    EXPECT_EQ(device::screenSize(), QSizeF(1280, 960));
    EXPECT_EQ(app.areaOf("arm").center().toPoint(), QPoint(672, 304));
}

TEST_F(SceneTest, AWorldIsSeenThroughItsCamera) {
    const Node root = app.loadText(R"(Scene { World {
        Item { objectName: "eye"; Node.position: Qt.point(10, 0); Camera { size: 7.2 } }
        Item { objectName: "box"; width: 100; height: 100; Node.position: Qt.point(12, 1) } } })");
    app.frame();
    // The camera's size is half the height it shows: 720 pixels over 14.4 units make 50 a unit.
    // The box is 2 right of and 1 above the camera, so its centre is at (740, 310). Its 100 pixels
    // stand for one unit and shrink to 50.
    EXPECT_EQ(app.areaOf("box"), QRectF(715, 285, 50, 50));
    EXPECT_EQ(root.child("eye").component<Camera>()->screenToWorld({740, 410}), Vec2(12, 1));
}

TEST_F(SceneTest, AnAddedSceneTakesTheInputAndAMissingOneChangesNothing) {
    app.loadText(R"(Scene { BigButton { objectName: "under"; onClicked: text = "tapped" } })");
    // Scene names match whatever their case: the list shows "menu", and "Menu" unloads it.
    app.add("MENU");
    app.load("principal");
    EXPECT_THAT(app.scenes(), ElementsAre("text", "menu"));
    EXPECT_THAT(app.log(), Contains("There is no scene \"principal\""));
    app.tapAt({20, 20});

    scenes::unload("Menu");
    app.frame();
    EXPECT_EQ(app.text("under"), "");
    app.tap("under");
    EXPECT_EQ(app.text("under"), "tapped");
}

TEST_F(SceneTest, TheDriverTapsOnlyWhatAUserCould) {
    const Node root = app.loadText(R"(Scene {
        BigButton { objectName: "off"; enabled: false }
        ScrollArea { y: 100; width: 300; height: 200
            Item { width: 10; height: 900 }
            Toggle { objectName: "far" } }
        Dropdown { objectName: "list"; x: 500; y: 600
                   options: ["a", "b", "c", "d", "e", "f", "g", "h", "i"] }
        Dialog { objectName: "dialog"; Heading { text: "Hello" } } })");
    EXPECT_THROW(app.tap("off"), DriverError);
    EXPECT_THROW(app.tap("text:Hello"), DriverError);
    // The toggle lies below 900 units of content in an area 200 high, so the driver has to scroll
    // to it first.
    app.tap("far");
    EXPECT_TRUE(Toggle(root.child("far")).isOn());

    int choices = 0;
    Dropdown(root.child("list")).onChosen(root.object(), [&] { ++choices; });
    app.choose("list", 8);
    // Choosing what is already chosen is not reported, so the count stays at 1.
    app.choose("list", 8);
    EXPECT_EQ(app.text("list"), "i");
    EXPECT_EQ(choices, 1);

    root.child("dialog").show();
    EXPECT_THROW(app.tap("far"), DriverError);
}

TEST_F(SceneTest, TabStaysInsideAnOpenDialog) {
    const Node root = app.loadText(R"(Scene { Field { objectName: "under" }
        Dialog { objectName: "dialog"; Field { objectName: "first" } Field { objectName: "second" } } })");
    root.child("dialog").show();
    // The third Tab wraps round to the first field and does not leave for the one under the
    // dialog.
    for (const char* expected : {"first", "second", "first"}) {
        app.key("Tab");
        EXPECT_TRUE(root.child(expected).get("activeFocus").toBool()) << expected;
    }
}

TEST_F(SceneTest, ReturnDoesNotPressAButtonThatIsHiddenOrCovered) {
    const Node root =
        app.loadText(R"(Scene { BigButton { objectName: "button"; onClicked: text += "x" }
                                              Blocker { objectName: "cover"; Node.active: false } })");
    const Button button = root.child("button");
    for (const auto& [isShown, isCovered] :
         {std::pair{true, false}, {false, false}, {true, true}}) {
        button.set("focus", true);
        button.setActive(isShown);
        root.child("cover").setActive(isCovered);
        root.set("focus", true);
        app.key("Return");
        // The first round adds the x. The hidden and the covered round must add nothing, so the
        // same text is expected in each.
        EXPECT_EQ(button.text(), "x");
    }
}

TEST_F(SceneTest, TheKeyboardDoesNotReachAButtonBeneathAnOverlay) {
    // Scrolled out of the window, the button's centre lies outside the overlay as well.
    const Node root = app.loadText(R"(Scene {
        BigButton { objectName: "button"; x: 2000; onClicked: text += "x" }
        Scene { objectName: "overlay" } })");
    // Tab is tried before both keys that press a button.
    for (const char* key : {"Tab", "Return", "Tab", "Space"})
        app.key(key);
    EXPECT_EQ(Button(root.child("button")).text(), "");
}

TEST_F(SceneTest, ANodeShrunkOutOfSightIsNotDrawnAndTakesNoTaps) {
    // Qt warns when it draws a colour emoji less than half a pixel high.
    const Node root = app.loadText(R"(Scene {
        Item { objectName: "card"; width: 200; height: 200
               Emoji { text: "📬"; size: 88 }
               BigButton { objectName: "button"; onClicked: text = "tapped" } } })");
    const Node card = root.child("card");
    // Taken at full size, because the button's area shrinks with the card and this point is needed
    // again at the end.
    const QPointF seenAt = app.areaOf("button").center();
    // Tiny in both directions, flat in one, and negative: each of these counts as out of sight.
    for (const Vec2 scale : {Vec2(0.001, 0.001), {0.005, 0.005}, {1, 0.004}, {-0.3, -0.3}}) {
        card.setScale(scale);
        app.draw();
        // Where the button was, where it shrank to, and where it lies unscaled from the corner.
        for (const QPointF point : {seenAt, app.areaOf("button").center(), QPointF(5, 5)})
            app.tapAt(point);
        EXPECT_EQ(app.text("button"), "") << scale.x() << ", " << scale.y();
    }
    // Shrinking must not show in the state that other code reads: the card is still active and
    // opaque.
    EXPECT_TRUE(card.isActive());
    EXPECT_EQ(card.alpha(), 1);

    card.setScale({1, 1});
    app.draw();
    app.tapAt(seenAt);
    EXPECT_EQ(app.text("button"), "tapped");
    EXPECT_FALSE(card.get("clip").toBool());
}

TEST_F(SceneTest, AFlattenedPictureLooksAsItsPartsDoAndStaysSharpInALargerWindow) {
    app.resize({1920, 1080});
    app.loadText(R"(Scene {
        component Cover: Picture { width: 200; height: 270; source: "Imagens/Capas/capa10"
                                   Heading { x: 22; y: 203; text: "Pre-Intermediate"; size: 22 } }
        Cover { objectName: "live"; x: 100; y: 100 }
        Cover { objectName: "flat"; x: 500; y: 100; flattened: true } })");
    app.frame();
    app.draw(); // Draws the layer, which shows from the next frame on.
    const QImage screen = app.draw();
    const QRect live = app.areaOf("live").toAlignedRect();
    const QRect flat = app.areaOf("flat").toAlignedRect();
    // The window is 1.5 times the design size, so 200 by 270 becomes 300 by 405.
    ASSERT_EQ(live.size(), QSize(300, 405));
    ASSERT_EQ(flat.size(), live.size());
    int differing = 0;
    for (int y = 0; y < live.height(); ++y)
        for (int x = 0; x < live.width(); ++x) {
            const QColor one = screen.pixelColor(live.topLeft() + QPoint(x, y));
            const QColor other = screen.pixelColor(flat.topLeft() + QPoint(x, y));
            // Adds one for a pixel whose three channel differences sum to more than 24; the
            // comparison is made before the addition.
            differing += std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                             std::abs(one.blue() - other.blue()) >
                         24;
        }
    // Glyph edges differ a little; a texture of the unzoomed size would blur a tenth of the pixels.
    EXPECT_LT(differing, live.width() * live.height() * 3 / 100);
}

TEST_F(SceneTest, TweensDelayLoopAndEndExactlyOnTheirTarget) {
    const Node node = app.loadText("Item { Node.position: Qt.point(0, 0) }");
    bool isComplete = false;
    tween::position(node, {100, 0}, 1)
        .ease(Ease::Linear)
        .delay(1)
        .loops(2, Tween::Loop::Yoyo)
        .onComplete([&] { isComplete = true; });
    // Read every half second: the delay lasts until 1 s, the way out until 2 s and the way back
    // until 3 s. The delay is not repeated for the second loop, and completion comes after both.
    for (const double x : {0, 0, 50, 100, 50}) {
        app.wait(0.5);
        EXPECT_NEAR(node.position().x(), x, 1e-6);
    }
    EXPECT_FALSE(isComplete);
    app.wait(0.5);
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(node.position(), Vec2(0, 0));
}

TEST_F(SceneTest, APausedTweenHoldsItsValueAndGoesOnFromThere) {
    const Node node = app.loadText("Item { Node.position: Qt.point(0, 0) }");
    const Tween move = tween::position(node, {100, 0}, 1).ease(Ease::Linear);
    app.wait(0.5);
    move.setPaused(true);
    app.wait(2);
    EXPECT_NEAR(node.position().x(), 50, 1e-6);
    // A paused tween still counts as running. The two seconds of the pause are not made up for: a
    // quarter second later it is at 75.
    EXPECT_TRUE(move.isRunning());
    move.setPaused(false);
    app.wait(0.25);
    EXPECT_NEAR(node.position().x(), 75, 1e-6);
}

TEST(Ease, NamesPickTheirCurves) {
    EXPECT_EQ(easeNamed("EaseInOutBounce"), Ease::EaseInOutBounce);
    EXPECT_DOUBLE_EQ(eased(easeNamed("EaseOutQuad"), 0.5), 0.75);
    EXPECT_DOUBLE_EQ(eased(Ease::EaseInQuint, 0.5), 1.0 / 32);
    // These two curves leave the range from 0 to 1 on purpose, so code that uses them must not
    // count on staying inside it.
    EXPECT_LT(eased(Ease::EaseInBack, 0.2), 0);
    EXPECT_GT(eased(Ease::EaseOutElastic, 0.15), 1);
}

} // namespace
} // namespace varnel
