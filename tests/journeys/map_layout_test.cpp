#include "support/map_journey.h"
#include "support/map_layout.h"
#include "worlds/map/detecta_colisao.h"
#include "worlds/map/ground.h"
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
    /// by the way that it takes to each thing on the screen that it may walk to.
    static void
    walkEverywhere(const MapLayout& map,
                   const std::function<void(bool isOnItsGround, Vec2 from, const MapLayout::Goal&,
                                            const Walk&)>& check) {
        const Node character = Node::find("Personagem");
        for (int screen = 0; screen < map.screenCount(); ++screen) {
            const walking::Ground ground = walking::groundWithin(character, map.view(screen));
            for (const QList<Vec2>& piece : map.grounds(screen)) {
                for (const MapLayout::Goal& goal : map.goals()) {
                    if (goal.screen != screen || goal.isRide)
                        continue;
                    const bool isOnItsGround = map.leadsTo(piece, goal);
                    for (const Vec2 spot : piece) {
                        const QList<Vec2> way = walking::route(ground, spot, goal.tapPoint);
                        check(isOnItsGround, spot, goal, map.walkAlong(spot, way, goal.box));
                    }
                }
            }
        }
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
// own piece of ground walks it there, round whatever stands between. Before the events the props
// are there to reach and the obstacles divide their screens; after them, every arrow shows. A tap
// on something beyond the river or the gorge never walks the child into the water, the alligator
// or the fall.
TEST_F(TheMapLayout, EverythingOnTheChildsGroundIsReachedByOneTapFromWhereverItStands) {
    for (const QSize window : {QSize(1280, 720), QSize(1024, 768)}) {
        app.resize(window);
        for (const int book : childrensBooks) {
            for (const int step : {nothingSolved, everythingSolved}) {
                openMapAtStep(step, book);
                const MapLayout map = MapLayout::ofOpenMap();
                QStringList unreached, hurt;
                int walks = 0;
                walkEverywhere(map, [&](bool isOnItsGround, Vec2 from, const MapLayout::Goal& goal,
                                        const Walk& walk) {
                    ++walks;
                    if (isOnItsGround && !walk.arrived)
                        unreached << failed(from, goal, walk);
                    if (!isOnItsGround && MapLayout::isRideHazard(walk.stoppedBy))
                        hurt << failed(from, goal, walk);
                });
                const std::string where = QString("%1 x %2, book %3, step %4: of %5 walks, ")
                                              .arg(window.width())
                                              .arg(window.height())
                                              .arg(book)
                                              .arg(step)
                                              .arg(walks)
                                              .toStdString();
                EXPECT_TRUE(unreached.isEmpty()) << where << unreached.size() << " do not arrive:\n"
                                                 << firstOf(unreached);
                EXPECT_TRUE(hurt.isEmpty()) << where << hurt.size() << " end in a hazard:\n"
                                            << firstOf(hurt);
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
                    !map.leadsTo(piece, arrow))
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
