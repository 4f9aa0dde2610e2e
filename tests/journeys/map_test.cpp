/*
 * Plays the map as a child would, with taps, walks and drags in the running app, and checks where
 * the child ends up and what progress is stored. A test opens the map afresh or at a stored step
 * from 0 to 6, crosses screens numbered 0 to 8, and leaves the map before it opens another. The
 * stored step and the drawn map are checked separately, because a fall sets the step back to 1
 * while a cleared obstacle stays away. Later tests set the scenery, the markers and the padlock
 * against the chosen book.
 */
#include "support/map_journey.h"

#include "platform/storage/files.h"
#include "worlds/map/map_scenery.h"
#include "worlds/map/movimentacao.h"

#include <QRandomGenerator>

namespace varnel {
namespace {

// Also the end of the way on: loops that cross screens stop here, and no test tries to cross this
// one.
constexpr int castleScreen = 8;
constexpr Vec2 firstArrival{-12.2, 1.4};

class WalkingTheMap : public MapJourney {
protected:
    // Reads the preferences and not the running map, so it gives the step a reopened map would
    // start from.
    static int storedStep() { return prefs::getInt(key("atual")); }
    static bool isShown(const QString& name) { return bool(Node::find(name)); }

    // Holds after any mishap: the child is back on screen 1 at the first arrival point and the
    // step is 1, however far it had come. The screen number changes before the child has settled,
    // so the position is read 1.1 later and with a tolerance.
    void expectRestart() {
        app.waitUntil([&] { return screen() == 1; }, 15);
        app.wait(1.1);
        EXPECT_LT(distance(character(), firstArrival), 0.05);
        EXPECT_EQ(Node::find("Personagem").scale(), Vec2(0.46, 0.46));
        EXPECT_EQ(storedStep(), 1);
        EXPECT_THAT(app.sounds(), Contains("Sons/Efeitos/lose"));
    }
};

TEST_F(WalkingTheMap, AChildReachesTheCastleAfterOneFallAndSeesTheMovieOnce) {
    openMap();
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado"));
    EXPECT_EQ(prefs::getInt("numLivroEscolhidoMenu"), 47);
    // There is no limit on these loops, so they end only if every crossing leads on to a higher
    // screen.
    while (screen() < 3)
        crossScreen();
    tapGround({13.6, 21});
    expectRestart();

    QList<int> steps;
    // The restart left the child on screen 1, so seven crossings reach screen 8 and give seven
    // entries. The third entry, 2, is the step on arriving at screen 4, and the last, 5, belongs
    // to the castle.
    while (screen() < castleScreen) {
        crossScreen();
        steps << storedStep();
    }
    EXPECT_THAT(steps, ElementsAre(1, 1, 2, 3, 3, 4, 5));

    app.tap("podium");
    app.waitFor("Movie");
    EXPECT_EQ(prefs::getString(key("viuAnimacao")), "sim");
    app.wait(2);
    app.tapAt({640, 360});
    app.wait(0.2);
    EXPECT_TRUE(app.sees("text:Você conseguiu!"));

    // The same tap on the podium now has to make the child walk: it starts at x 45 and must pass
    // 47, with no movie in between.
    walkTo({45, 21.5});
    app.tap("podium");
    app.wait(2);
    EXPECT_GT(character().x(), 47);
    EXPECT_FALSE(app.sees("Movie"));
}

TEST_F(WalkingTheMap, EachStoredStepIsRestoredAndTheWayGoesOnFromIt) {
    // Indexed by the number of the event that removes the obstacle. Entries 0 and 2 are fillers,
    // which the loop over events 1, 3, 4 and 5 does not read.
    const QStringList solvedAt{"", "planks", "", "boulder", "ox", "thorns"};
    // Indexed by the stored step: step 4 opens on screen 7, and step 6, the one after the castle,
    // starts again on screen 0.
    const QList<int> screenAt{0, 1, 4, 5, 7, castleScreen, 0};
    for (int step = 0; step < screenAt.size(); ++step) {
        SCOPED_TRACE(step);
        openMapAtStep(step);
        EXPECT_EQ(screen(), screenAt[step]);
        EXPECT_EQ(storedStep(), step);
        // An obstacle stands as long as the step is below its event. At step 3 the planks and the
        // boulder are gone (3 < 1 and 3 < 3 are false), while the ox and the thorns are still
        // there.
        for (const int event : {1, 3, 4, 5})
            EXPECT_EQ(isShown(solvedAt[event]), step < event) << "event " << event;
        EXPECT_EQ(app.get("Jacare", "lado"), step == 4 || step == 5 ? 2 : 1);
        if (screen() < castleScreen)
            crossScreen();
        leaveMap();
    }
}

TEST_F(WalkingTheMap, TheWayBackLeadsOverTheFerryAndTheSwing) {
    openMapAtStep(4);
    follow("backward");
    follow("backward");
    // The second tap falls 0.3 after the first, while the ride is still under way, and must not
    // start a ride back.
    app.tap("ClicadoJ");
    app.wait(0.3);
    app.tap("ClicadoJ");
    app.wait(3);
    EXPECT_LT(distance(character(), {18, 3.6}), 0.05) << "two quick taps are one ride";

    follow("backward");
    follow("backward");
    // The child ends 6.8 to the left of the tapped point, so this tap does more than walk it
    // there.
    tapGround({16.4, 25});
    app.wait(3);
    EXPECT_EQ(screen(), 3);
    EXPECT_LT(distance(character(), {9.6, 24.3}), 0.05);
    EXPECT_EQ(storedStep(), 4) << "going back undoes no event";
}

TEST_F(WalkingTheMap, OneTapOnEitherArrowLeadsOnFromWhereTheChildArrivesOrReadsASign) {
    openMapAtStep(1);
    follow("backward");
    EXPECT_EQ(screen(), 0);
    follow();
    tapGround(app.node("DICTATION_2").position() + Vec2(-1.2, 0.6));
    app.wait(3);
    follow();
    EXPECT_EQ(screen(), 2);
    // From screen 2 the way goes on to 3 and then back over 2 to 1. The rock has to pass before
    // either direction is taken.
    letTheRockPass();
    follow();
    letTheRockPass();
    follow("backward");
    follow("backward");
    EXPECT_EQ(screen(), 1);
}

TEST_F(WalkingTheMap, TheAlligatorAndTheRockSendTheChildBackWithTheFerryReset) {
    openMapAtStep(3);
    app.tap("ClicadoJ");
    app.wait(1.4);
    tapGround({18, 3.4});
    expectRestart();
    EXPECT_EQ(app.get("Jacare", "lado"), 1);
    // Step 1 is stored by now, and a map opened at step 1 would show the boulder, as 1 < 3. Within
    // the same visit the boulder stays cleared.
    EXPECT_FALSE(isShown("boulder"));

    crossScreen();
    tapGround({2.7, 12.5});
    expectRestart();
}

// Each obstacle stands across the way on; the child pushes at it straight and on a slant, which
// slides it along what it already touches.
TEST_F(WalkingTheMap, NoObstacleCanBeWalkedThroughHoweverOftenTheChildTaps) {
    // Taps every point twice over and gives each push 2.5 to come to rest. The closing check on
    // the standing picture proves that the child is not still walking, so the position the caller
    // reads next is final.
    const auto pushTowards = [&](std::initializer_list<Vec2> points) {
        for (int round = 0; round < 2; ++round) {
            for (const Vec2 point : points) {
                tapGround(point);
                app.wait(2.5);
            }
        }
        EXPECT_TRUE(Node::find("Sprite").get("source").toString().endsWith("walk_4"))
            << "it stands";
    };
    openMap();
    // The taps aim at x -16, beyond the stream, and the child must stay left of -19.3 whichever
    // way it slides.
    pushTowards({{-16, 1.5}, {-16, -0.8}, {-16, 4.5}});
    EXPECT_LT(character().x(), -19.3) << "the stream holds until the bridge is built";
    EXPECT_EQ(screen(), 0);
    pushTowards({{-24, 7.8}});
    EXPECT_LT(character().y(), 5.7);

    app.drag("planks", "CHALLENGE_1");
    app.wait(0.2);
    EXPECT_EQ(app.node("planks").position(), Vec2(-24.4, -0.3));
    // The last argument moves the drop 2 away from the site, which must leave the step at 0. The
    // same drop without it counts.
    drop("planks", "bridgeSite", 2);
    EXPECT_EQ(storedStep(), 0) << "a drop beside the target does not count";
    drop("planks", "bridgeSite");
    EXPECT_EQ(storedStep(), 1);

    // On screen 0 the child still stands where the last push left it, since dragging the planks
    // does not move it. It is walked to a clear spot before it crosses.
    while (screen() < 4) {
        if (screen() == 0)
            walkTo({-24, 1.5});
        crossScreen();
    }
    pushTowards({{15.8, 8.5}, {13.6, 8.5}, {18.2, 8.5}});
    EXPECT_EQ(screen(), 4) << "the boulder holds the way down";

    while (screen() < 6)
        crossScreen();
    walkTo({47, 1.5});
    pushTowards({{48.3, 5}, {47, 5.4}, {49.6, 5.4}});
    EXPECT_EQ(screen(), 6) << "the ox holds the way up";

    crossScreen();
    // The points below belong to screen 7, so the test stops here if the crossing led elsewhere.
    ASSERT_EQ(screen(), 7);
    walkTo({40.2, 14.2});
    pushTowards({{39.5, 17.5}, {38.9, 17.7}, {40.2, 17.7}, {41.6, 17.7}});
    EXPECT_EQ(screen(), 7) << "the thorns hold the way up";
}

TEST_F(WalkingTheMap, ADragWalksNobodyAndTheChildFacesTheWayItWalks) {
    openMap();
    const Vec2 standing = character();
    app.sounds();
    drop("planks", "CHALLENGE_1");
    drop("planks", "bridgeSite");
    app.wait(1);
    EXPECT_EQ(character(), standing);
    EXPECT_THAT(app.sounds(), Not(Contains("Sons/Efeitos/pop")));

    // The sign of the horizontal scale tells the side: negative after a walk to the left. A walk
    // straight along y, as in the second case, gives the positive one.
    const auto facing = [] { return Node::find("Personagem").scale().x(); };
    walkTo(standing + Vec2(-1.5, -0.8));
    EXPECT_EQ(facing(), -0.46) << "the tap after a drop walks";
    walkTo(character() + Vec2(0, 0.8));
    EXPECT_EQ(facing(), 0.46);
}

TEST_F(WalkingTheMap, WildTappingNeverTakesTheChildOffTheScreen) {
    const QRectF view(0, 0, 1280, 720);
    // The fixed seed yields the same taps in every run, so a failure can be repeated.
    QRandomGenerator random(8);
    for (int step = 0; step <= 5; ++step) {
        openMapAtStep(step);
        for (int taps = 0; taps < 120; ++taps) {
            // The taps cover x from 110 to 1169 and the full height from 0 to 719, which leaves a
            // strip free at both sides.
            const QPointF point(random.bounded(110, 1170), random.bounded(720));
            app.tapAt(point);
            app.wait(random.bounded(1.5));
            // A tap may hit a marker and open its panel. Unless it is closed, the taps that follow
            // would land on the panel and not on the map.
            if (app.sees("closePanel")) {
                app.tap("closePanel");
                app.wait(1.6);
            }
            app.waitUntil([&] { return !app.sees("Movie"); });
            // A child that is being carried is left out of the check; its place is tested again
            // after the next tap.
            if (!movimentacao::isCarried()) {
                ASSERT_TRUE(view.contains(app.areaOf("Sprite").center()))
                    << "step " << step << ", screen " << screen() << ", at "
                    << testing::PrintToString(character());
            }
        }
        leaveMap();
    }
}

TEST_F(WalkingTheMap, EveryMarkerIsOnItsScreenAndOpensItsOwnActivity) {
    prefs::setInt("Quintaro_idiomaSel", 1);
    openMap(49);
    QStringList titles;
    for (int number = 1; number <= 12; ++number) {
        for (const QString kind : {"CHALLENGE", "DICTATION"}) {
            const QString marker = kind + '_' + QString::number(number);
            // Crossing leads onward only, so the markers must be met in the order of their
            // numbers. One that lay behind would keep this loop running.
            while (!QRectF(0, 0, 1280, 720).contains(app.areaOf(marker)))
                crossScreen();
            app.tap(marker);
            EXPECT_EQ(prefs::getString("gameTipo"), kind);
            EXPECT_EQ(prefs::getInt("gameAtual"), number);
            titles << app.text("Titulo");
            app.tap("closePanel");
            app.wait(1.6);
        }
    }
    EXPECT_EQ(titles.first(), "Jobs");
    EXPECT_EQ(titles.last(), "Champions");
    // Returns how many entries it removed, so 0 means that the 24 titles all differ. It changes
    // the list and therefore comes after the checks on the first and last title.
    EXPECT_EQ(titles.removeDuplicates(), 0);
}

/// The drawings of the scenery now made, by name.
QStringList scenery() {
    QStringList sources;
    for (const Node& picture : Node::find("mapScenery").children())
        sources << picture.get("source").toString().section('/', -1);
    return sources;
}

TEST_F(WalkingTheMap, TheSceneryIsThatOfTheViewAfterAScrollAndInAWiderWindow) {
    openMap();
    EXPECT_THAT(scenery(), testing::AllOf(Contains("house"), Not(Contains("castle"))));
    const qsizetype inNarrowWindow = scenery().size();
    app.resize({1600, 720});
    // One frame is enough for the wider window to get its additional scenery.
    app.frame();
    EXPECT_GT(scenery().size(), inNarrowWindow);

    leaveMap();
    openMapAtStep(5);
    EXPECT_THAT(scenery(), testing::AllOf(Contains("castle"), Not(Contains("house"))));
}

TEST_F(WalkingTheMap, EachBookShowsThePlantsOfItsSeason) {
    struct Season {
        int book;
        QStringList grown, gone;
    };
    // The matchers compare whole names: "house_snowy" in winter does not count as "house", so one
    // may be required while the other is forbidden.
    const QList<Season> seasons{
        {47, {"poppies", "flowers", "mushrooms"}, {"tulips"}},
        {48, {"asters", "fallen_leaves", "mushrooms"}, {"tulips", "flowers"}},
        {49,
         {"frosted_grass", "holly", "snow_mound", "house_snowy"},
         {"tulips", "mushrooms", "flowers", "berry_bush", "house"}},
    };
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.book);
        openMap(season.book);
        for (const QString& plant : season.grown)
            EXPECT_THAT(scenery(), Contains(plant));
        for (const QString& plant : season.gone)
            EXPECT_THAT(scenery(), Not(Contains(plant)));
        leaveMap();
    }
}

/// Every drawing of the map's scenery, as the open map shows it.
QStringList wholeScenery() {
    // Asks the map that is open at the moment for its drawings, so a map must be open when this is
    // called.
    const auto* scenery = Component::find<MapScenery>();
    QStringList shown;
    // A file that cannot be read counts as empty and yields an empty list, which then fails the
    // superset check. Lines without exactly three fields are passed over.
    for (const QByteArray& line :
         resources::read("content/map/scenery.tsv").value_or("").split('\n'))
        if (const QByteArrayList fields = line.split('\t'); fields.size() == 3)
            shown << scenery->shownFor(QString(fields[0])).section('/', -1);
    return shown;
}

// Over the whole map, not only the screen in view: winter has ice and snow and nothing in flower,
// and no other season has any of its snow.
TEST_F(WalkingTheMap, EachSeasonsMapShowsNothingOfAnother) {
    const QStringList inFlower{"tulips",     "poppies", "asters", "flowers",
                               "berry_bush", "pond",    "house"};
    const QStringList snowy{"frosted_grass", "snow_mound", "pond_frozen",  "house_snowy",
                            "cliff_snowy",   "barn_snowy", "castle_snowy", "crops_snowy"};
    struct Season {
        int book;
        QStringList shown, never;
    };
    // The snowy list is forbidden for books 47 and 48 and required for 49, so a misspelt name in
    // it cannot go unnoticed.
    const QList<Season> seasons{
        {47, {"pond", "house", "cliff", "poppies"}, snowy},
        {48, {"pond", "house", "cliff", "asters"}, snowy},
        {49, snowy,
         inFlower + QStringList{"cliff", "barn", "castle", "crops", "fruit_tree", "mushrooms"}},
    };
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.book);
        openMap(season.book);
        const QStringList shown = wholeScenery();
        EXPECT_THAT(shown, testing::IsSupersetOf(season.shown));
        for (const QString& drawing : season.never)
            EXPECT_THAT(shown, Not(Contains(drawing)));
        leaveMap();
    }
}

TEST_F(WalkingTheMap, ThePadlockOpensAtTwentyFourPassesAndShowsItOnce) {
    for (int number = 1; number <= 12; ++number)
        for (const QString kind : {"CHALLENGE", "DICTATION"})
            prefs::setInt(key(kind + "_Comp" + QString::number(number)), 7);
    // Twelve numbers of two kinds make 24 activities, and 7 is a pass. With this one at 6 there
    // are 23, one short.
    prefs::setInt(key("DICTATION_Comp5"), 6);
    openMap();
    app.wait(2);
    EXPECT_TRUE(isShown("Cadeado"));

    // The 24th pass is stored while the map is already open, and the padlock must react to it
    // without a reopening.
    prefs::setInt(key("DICTATION_Comp5"), 7);
    const Vec2 view = Node::find("Mapa").position();
    app.tap("openAlbum");
    app.tap("closeAlbum");
    app.tap("openAlbum");
    app.wait(10);
    EXPECT_TRUE(isShown("Cadeado")) << "it does not open unseen";
    app.tap("closeAlbum");
    app.wait(3.5);
    EXPECT_FALSE(isShown("Cadeado"));
    EXPECT_TRUE(isShown("CadeadoAbrindo"));
    // The view moves to the padlock for the opening and afterwards returns to exactly where it
    // was.
    EXPECT_EQ(Node::find("Mapa").position(), Vec2(-45, -22));
    app.wait(4);
    EXPECT_EQ(Node::find("Mapa").position(), view);
    EXPECT_LT(distance(character(), {-29, 1.7}), 0.05);

    leaveMap();
    openMap();
    app.wait(2);
    EXPECT_FALSE(isShown("Cadeado") || isShown("CadeadoAbrindo"));
}

TEST_F(Journey, TheMapButtonsAreThoseOfThePupilsBooksAndAllThreeForATeacher) {
    signInAs("novato");
    app.wait(1);
    EXPECT_FALSE(app.sees("Mapa47") || app.sees("Mapa48") || app.sees("Mapa49"));

    app.call("ControleMenu", "Logout");
    signInAs("professor");
    app.wait(1);
    EXPECT_TRUE(app.sees("Mapa47") && app.sees("Mapa48") && app.sees("Mapa49"));
}

} // namespace
} // namespace varnel
