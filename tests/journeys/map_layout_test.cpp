#include "support/map_journey.h"
#include "support/map_layout.h"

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
    /// Where the child arrives, and where it stands beside each marker after walking up to it
    /// from there: a tap on the sign itself would open it, so the child taps the ground just short.
    static QList<Vec2> standingPlaces(const MapLayout& map, int screen) {
        QList<Vec2> places = map.arrivals(screen);
        for (const Vec2 arrival : map.arrivals(screen)) {
            for (const Thing& sign : map.markers()) {
                const Vec2 centre = sign.box.center();
                if (!map.view(screen).contains(centre) ||
                    map.bank(screen, centre) != map.bank(screen, arrival))
                    continue;
                if (const MapLayout::Walk walk = map.walk(arrival, centre, sign.box); walk.arrived)
                    places << walk.end;
            }
        }
        return places;
    }

    /// Walks from every place where the child stands to everything on the same screen and bank.
    static void
    walkEverywhere(const MapLayout& map,
                   const std::function<void(Vec2, const MapLayout::Goal&, const Walk&)>& check) {
        for (int screen = 0; screen < map.screenCount(); ++screen)
            for (const Vec2 place : standingPlaces(map, screen))
                for (const MapLayout::Goal& goal : map.goals())
                    if (goal.screen == screen &&
                        map.bank(screen, place) == map.bank(screen, goal.tapPoint))
                        check(place, goal, map.walk(place, goal.tapPoint, goal.box));
    }

    static std::string failed(Vec2 from, const MapLayout::Goal& goal, const Walk& walk) {
        return "screen " + std::to_string(goal.screen) + ": from " + described(from) +
               ", the walk to the " + goal.name.toStdString() + " stops at " +
               walk.stoppedBy.toStdString() + " at " + described(walk.end);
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

// With every event solved only the layout is in the way: the swing and the ferry divide their
// screens into banks, and each bank's arrows must be reached from wherever the child stands on it.
TEST_F(TheMapLayout, EveryArrowIsReachedByOneTapFromWhereverTheChildStands) {
    for (const int book : childrensBooks) {
        openMapAtStep(everythingSolved, book);
        const MapLayout map = MapLayout::ofOpenMap();
        walkEverywhere(map, [&](Vec2 from, const MapLayout::Goal& goal, const Walk& walk) {
            EXPECT_TRUE(walk.arrived || !goal.isWayOn)
                << "book " << book << ", " << failed(from, goal, walk);
        });
        leaveMap();
    }
}

// A child also walks up to the signs, the props and the rides. Whatever else may be in the way,
// with the events waiting or solved, no sign's post, prop or chest stands across such a walk.
TEST_F(TheMapLayout, NoSignOrPropStandsAcrossAWalk) {
    for (const int book : childrensBooks) {
        for (const int step : {nothingSolved, everythingSolved}) {
            openMapAtStep(step, book);
            const MapLayout map = MapLayout::ofOpenMap();
            walkEverywhere(map, [&](Vec2 from, const MapLayout::Goal& goal, const Walk& walk) {
                EXPECT_FALSE(!walk.arrived && map.isPlayThing(walk.stoppedBy))
                    << "book " << book << ", step " << step << ", " << failed(from, goal, walk);
            });
            leaveMap();
        }
    }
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
