#include "support/map_journey.h"
#include "support/map_layout.h"
#include "worlds/map/detecta_colisao.h"
#include "worlds/map/movimentacao.h"
#include "worlds/map/rolling_rock.h"

namespace varnel {
namespace {

using Thing = MapLayout::Thing;
using Walk = MapLayout::Walk;

constexpr std::array childrensBooks{47, 48, 49};
constexpr int nothingSolved = 0;
constexpr int everythingSolved = 5;

std::string described(Vec2 point) {
    return QString("(%1, %2)").arg(point.x(), 0, 'f', 2).arg(point.y(), 0, 'f', 2).toStdString();
}

class TheMapLayout : public MapJourney {
protected:
    /// Stands the child on every spot of every piece of ground of the open map, and has it walk
    /// straight to each thing of that piece that it may walk to.
    static void walkEverywhere(
        const MapLayout& map,
        const std::function<void(Vec2 from, const MapLayout::Goal&, const Walk&)>& check) {
        for (int screen = 0; screen < map.screenCount(); ++screen)
            for (const QList<Vec2>& piece : map.grounds(screen))
                for (const MapLayout::Goal& goal : map.goals())
                    if (goal.screen == screen && !goal.isRide && map.borders(piece, goal))
                        for (const Vec2 spot : piece)
                            check(spot, goal, map.walk(spot, goal.tapPoint, goal.box));
    }

    static QString failed(Vec2 from, const MapLayout::Goal& goal, const Walk& walk) {
        return QString("screen %1: from %2, the walk to the %3 stops %4at %5")
            .arg(goal.screen)
            .arg(described(from).c_str(), goal.name,
                 walk.stoppedBy.isEmpty() ? QString() : "on " + walk.stoppedBy + " ",
                 described(walk.end).c_str());
    }

    static std::string firstOf(const QStringList& failures) {
        constexpr int shown = 12;
        return failures.mid(0, shown).join('\n').toStdString();
    }

    /// Stands the child on a spot of the screen in view, as still as if it had walked there.
    void standAt(Vec2 spot) {
        movimentacao::ParaCaminhada = true;
        Node::find("Personagem").setPosition(spot);
        app.frame();
    }

    /// Whether the walk under way crosses into another screen before it ends.
    bool crossesFrom(int onScreen) {
        constexpr double longestWalkSeconds = 10;
        const auto* walking = Component::find<movimentacao>();
        for (double waited = 0; waited < longestWalkSeconds; waited += frameSeconds) {
            app.frame();
            if (screen() != onScreen)
                return true;
            if (walking->pz == Node::find("Personagem").worldPosition())
                return false;
        }
        return false;
    }

    /// The buttons over the map, in canvas pixels.
    QList<QRectF> buttons() const { return {app.areaOf("closeMap"), app.areaOf("openAlbum")}; }

    bool isUnderAButton(const MapLayout& map, int screen, const QRectF& box) const {
        const QRectF onCanvas(map.onCanvas(screen, {box.left(), box.bottom()}),
                              map.onCanvas(screen, {box.right(), box.top()}));
        return std::ranges::any_of(buttons(),
                                   [&](QRectF button) { return button.intersects(onCanvas); });
    }
};

// Wherever the child stands, one tap on an arrow, a sign, a prop, the chest or the swing of its
// own piece of ground walks it straight there: nothing stands between. Before the events the props
// are there to reach and the obstacles divide their screens; after them, every arrow shows. What
// lies beyond the river or the gorge is not on the child's ground: the ride takes it across.
TEST_F(TheMapLayout, EverythingOnTheChildsGroundIsReachedByOneTapFromWhereverItStands) {
    for (const QSize window : {QSize(1280, 720), QSize(1024, 768)}) {
        app.resize(window);
        for (const int book : childrensBooks) {
            for (const int step : {nothingSolved, everythingSolved}) {
                openMapAtStep(step, book);
                const MapLayout map = MapLayout::ofOpenMap();
                QStringList unreached;
                int walks = 0;
                walkEverywhere(map, [&](Vec2 from, const MapLayout::Goal& goal, const Walk& walk) {
                    ++walks;
                    if (!walk.arrived)
                        unreached << failed(from, goal, walk);
                });
                EXPECT_TRUE(unreached.isEmpty())
                    << window.width() << " x " << window.height() << ", book " << book << ", step "
                    << step << ": of " << walks << " walks, " << unreached.size()
                    << " do not arrive:\n"
                    << firstOf(unreached);
                leaveMap();
            }
        }
    }
}

// The walks to the arrows again, in the running map with its physics, for the first book: the
// three books share the layout. The rolling rock is stopped, since the child waits for it.
TEST_F(TheMapLayout, InTheRunningMapOneTapOnAnArrowCrossesItFromEverySpotOfItsGround) {
    constexpr double scrollSeconds = 1.1;
    openMapAtStep(everythingSolved);
    const MapLayout map = MapLayout::ofOpenMap();
    Component::find<RollingRock>()->setEnabled(false);
    Node::find("pedraCai").hide();
    auto* contacts = Component::find<DetectaColisao>();
    QStringList uncrossed;
    int walks = 0;
    for (int screen = 0; screen < map.screenCount(); ++screen) {
        const auto show = [&] {
            contacts->enterScreen(screen);
            app.wait(scrollSeconds);
        };
        show();
        for (const QList<Vec2>& piece : map.grounds(screen)) {
            for (const MapLayout::Goal& arrow : map.goals()) {
                if (arrow.screen != screen || !arrow.name.contains("arrow") ||
                    !map.borders(piece, arrow))
                    continue;
                for (const Vec2 spot : piece) {
                    ++walks;
                    standAt(spot);
                    tapGround(arrow.tapPoint);
                    if (!crossesFrom(screen)) {
                        uncrossed << failed(spot, arrow, {false, {}, character()});
                        continue;
                    }
                    app.wait(scrollSeconds);
                    show();
                }
            }
        }
    }
    EXPECT_TRUE(uncrossed.isEmpty())
        << "of " << walks << " walks, " << uncrossed.size() << " do not cross:\n"
        << firstOf(uncrossed);
}

TEST_F(TheMapLayout, EverythingThatTakesATapIsInViewClearOfTheButtonsAndOfOneAnother) {
    for (const int book : childrensBooks) {
        for (const int step : {nothingSolved, everythingSolved}) {
            SCOPED_TRACE(testing::Message() << "book " << book << ", step " << step);
            openMapAtStep(step, book);
            const MapLayout map = MapLayout::ofOpenMap();
            for (const Thing& taker : map.tapTakers()) {
                const int screen = map.screenShowing(taker.box);
                EXPECT_NE(screen, -1) << taker.name.toStdString() << " is never wholly in view";
                EXPECT_FALSE(isUnderAButton(map, screen, taker.box)) << taker.name.toStdString();
                EXPECT_THAT(map.takersAt(taker.box.center()), ElementsAre(taker.name));
            }
            for (const MapLayout::Goal& goal : map.goals()) {
                if (!goal.isWayOn)
                    continue;
                const QRectF spot(goal.tapPoint, QSizeF());
                EXPECT_TRUE(map.view(goal.screen).contains(goal.tapPoint))
                    << goal.name.toStdString();
                EXPECT_FALSE(isUnderAButton(map, goal.screen, spot)) << goal.name.toStdString();
                EXPECT_THAT(map.takersAt(goal.tapPoint), IsEmpty()) << goal.name.toStdString();
            }
            leaveMap();
        }
    }
}

} // namespace
} // namespace varnel
