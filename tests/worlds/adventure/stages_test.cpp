/*
 * Proves that the shipped stages can be finished and are fair to look at, by replaying a recorded
 * run of each in the real scene. One group of tests checks the stars, the time, the scenery and
 * the leeway of the taps; another notes every frame of the run and afterwards asks whether each
 * landing was in view early enough. The last tests check the layout parser on small texts. A
 * change to a stage, to the character's movement or to the camera can therefore make the
 * recordings or the sight checks fail.
 */
#include "driver/recorded_run.h"
#include "driver/shifted_runs.h"
#include "driver/tap_windows.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/scene/camera.h"
#include "platform/storage/files.h"
#include "support/journey.h"
#include "worlds/adventure/character/player.h"
#include "worlds/adventure/pieces/tweened_pieces.h"
#include "worlds/adventure/scenery/scenery_template.h"

namespace varnel {
namespace {

// A file that is absent or does not parse ends in a throw from value(), so a test never goes on
// with an empty layout.
StageLayout shippedLayout(int stage) {
    QString error;
    const QByteArray text =
        resources::read(QString("content/stages/stage%1.txt").arg(stage)).value();
    return StageLayout::parse(QString::fromUtf8(text), error).value();
}

class ShippedStage : public SceneTest, public testing::WithParamInterface<int> {
protected:
    /// Whether every part that reaches into the view, or nearly, has been built.
    bool viewIsComplete() const {
        constexpr double overhang = 2;
        const Camera& camera = *Component::find<Camera>();
        // With a view 20 units wide centred at x 100, the reach is 12, and a part counts as seen
        // when it touches the stretch from 88 to 112.
        const double reach = camera.viewSize().width() / 2 + overhang;
        const double centre = camera.node().worldPosition().x();
        for (int number = 1; const StageLayout::Part& part : layout.parts) {
            const bool isSeen =
                part.start < centre + reach && part.start + part.length > centre - reach;
            // The lookup must stay on the left of the &&: it counts number up for every part, and
            // as the second operand it would be skipped for parts out of view, giving later parts
            // the wrong names.
            if (!Node::find(SceneryTemplate::nodeName(number++)) && isSeen)
                return false;
        }
        return true;
    }

    qsizetype starsLaidOut() const {
        qsizetype stars = 0;
        for (const StageLayout::Part& part : layout.parts)
            stars += std::ranges::count(part.pieces, QString("star"), &StageLayout::Piece::kind);
        return stars;
    }

    StageLayout layout = shippedLayout(GetParam());
};

TEST_P(ShippedStage, ItsRecordedRunCollectsEveryStarInTimeAndSeesNoSceneryAppear) {
    app.resize({1600, 720});
    app.load(QString("faseA%1").arg(GetParam()));
    RecordedRun run(app, RecordedRun::ofStage(GetParam()));
    // This takes over the stepping of the run, so it has to advance the app itself. The throw ends
    // the run at the frame where scenery is missing.
    run.frame = [&] {
        app.frame();
        if (gameClock().frame() % 10 == 0 && !viewIsComplete())
            throw DriverError("Scenery is missing from the view");
    };
    // The run pauses at the gate halfway. Once the gate's window is closed, the second play
    // carries the same recording on to the finish.
    run.play();
    EXPECT_EQ(app.text("btSelecionaAdv"), "CONTINUE");
    app.tap("btFechaDicCha");
    run.play();

    ASSERT_TRUE(app.sees("telaNewRecord")) << Node::find("Player").position().x();
    EXPECT_EQ(app.text("numEstrelaTXT"), "30/30");
    // The clock's text must lie between 30 and 70, which is 60 to 100 s used out of 130.
    EXPECT_THAT(130 - app.text("tempoTxt").toInt(),
                testing::AllOf(testing::Ge(60), testing::Le(100)));
    // Ties the 30 on the screen to the stars that the layout really holds.
    EXPECT_EQ(starsLaidOut(), 30);
    EXPECT_FALSE(Node::find("Parte1"));
    EXPECT_THAT(app.sounds(), Contains(QString("Sons/Musica/stage%1").arg(GetParam())));
}

// This covers every TEST_P of the fixture, those below included.
INSTANTIATE_TEST_SUITE_P(Adventure, ShippedStage, testing::Values(1, 2, 3));

TEST_P(ShippedStage, EveryTapThatTheStageRequiresHasAFairWindow) {
    constexpr double fairSeconds = 0.3;
    const QList<TapWindow> windows = measureTapWindows(app, GetParam(), fairSeconds);
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_THAT(windows, Not(IsEmpty()));
    for (const TapWindow& window : windows) {
        EXPECT_GE(window.seconds(), fairSeconds) << window.cue.toStdString();
        EXPECT_TRUE(window.holdsRecordedMoment()) << window.cue.toStdString();
    }
}

TEST_P(ShippedStage, AChildALittleOffOnEveryTapStillFinishes) {
    constexpr int runs = 40;
    // A fixed seed, so that a failing run comes back the same the next time; its recording is
    // printed with the failure.
    constexpr unsigned seed = 20;
    for (const ShiftedRun& run : playShiftedRuns(app, GetParam(), runs, {}, seed))
        EXPECT_TRUE(run.isFinished)
            << "It ended at x " << run.x << ", set off after " << run.setOffSeconds
            << " s and waited " << run.gateSeconds << " s at the gate, with\n"
            << run.recording.toStdString();
}

/// What the player sees of the world in one frame, with what the controls and the heads-up
/// display cover of it.
class Sight {
public:
    // The areas are measured once, here, so a Sight must be made after the window has its size and
    // the scene is loaded. For a label the area is that of its parent, and for a pad that of its
    // face.
    Sight(const Driver& app, QSize window) : window_(QPointF(), window) {
        for (const char* label : {"levelTxt", "tempoTxt", "numEstrelaTXT", "bestScoreTxt"})
            covered_.append({label, app.areaOf(app.node(label).parent())});
        for (const char* button : {"btMenuLivros", "btControles"})
            covered_.append({button, app.areaOf(button)});
        for (const char* pad : {"btRunStop", "btPulo"})
            covered_.append({pad, app.areaOf(app.node(pad).child("face"))});
    }

    /// Why the world point is not in view, clear of the edges and of everything over the world;
    /// nothing when it is.
    QString hides(Vec2 point, Vec2 camera) const {
        // In a window of 1280 by 720 a point must lie within 20 to 1260 across and 20 to 700 down.
        constexpr double edgePixels = 20;
        const QPointF seen = windowPoint(point, camera);
        const QString where = QString(" at %1, %2").arg(seen.x()).arg(seen.y());
        if (!window_.adjusted(edgePixels, edgePixels, -edgePixels, -edgePixels).contains(seen))
            return "out of view" + where;
        for (const auto& [name, area] : covered_)
            if (area.contains(seen))
                return "under " + name + where;
        return {};
    }

    bool shows(Vec2 point, Vec2 camera) const { return hides(point, camera).isEmpty(); }

    static Vec2 camera() { return Component::find<Camera>()->node().worldPosition(); }

private:
    /// The canvas fills the window at the sizes that the test tries.
    QPointF windowPoint(Vec2 point, Vec2 camera) const {
        const QSizeF canvas = device::screenSize();
        // The camera's size is half the view's height in units. On a canvas of 1280 by 720 with
        // size 5, a unit is 72 pixels, and a point 2 units right of the camera and 1 above it
        // falls at (784, 288); y is subtracted because it grows downwards on the canvas.
        const double pixelsPerUnit = canvas.height() / 2 / Component::find<Camera>()->size();
        const Vec2 offset = (point - camera) * pixelsPerUnit;
        const QPointF onCanvas(canvas.width() / 2 + offset.x(), canvas.height() / 2 - offset.y());
        return onCanvas * (window_.width() / canvas.width());
    }

    QRectF window_;
    QList<std::pair<QString, QRectF>> covered_;
};

/// The tops of everything that can be stood on, a step apart.
QList<Vec2> groundPoints() {
    constexpr double step = 0.25;
    QList<Vec2> points;
    for (const BoxCollider* box : Component::findAll<BoxCollider>()) {
        if (box->isTrigger || box->node().layer() != "ground")
            continue;
        const QSizeF extent = box->extent();
        // A box 1 unit wide gives five points, from -0.5 to 0.5. They are computed from where the
        // box is now, so the list holds for the current frame alone.
        for (double x = -extent.width() / 2; x <= extent.width() / 2; x += step)
            points.append(box->node().toWorld(box->offset + Vec2(x, extent.height() / 2)));
    }
    return points;
}

// A landing is seen from this long before its take-off, about when its tap may first come.
constexpr qsizetype foresightFrames = framesPerSecond / 2;

/// Whether the feet stand on the deck of a lift.
bool standsOnLift(Vec2 feet) {
    constexpr double tolerance = 0.3;
    for (const plataformaMovimento* lift : Component::findAll<plataformaMovimento>()) {
        const Vec2 deck = lift->node().worldPosition();
        // Every lift must have a box collider on its own node, as its width is read without a
        // check.
        const double halfWidth = lift->node().component<BoxCollider>()->extent().width() / 2;
        if (std::abs(feet.x() - deck.x()) < halfWidth && std::abs(feet.y() - deck.y()) < tolerance)
            return true;
    }
    return false;
}

// Plays the run once while noting a Moment for every frame, then searches the moments for flights
// and lift rides. Problems are gathered in faults instead of ending the test, so one run reports
// them together.
class StageInSight : public SceneTest, public testing::WithParamInterface<std::tuple<int, QSize>> {
protected:
    struct Moment {
        Vec2 feet;
        Vec2 camera;
        bool isInAir;
        bool isOnLift;
        double rise; ///< Vertical speed
    };

    /// Plays the stage's recorded run, checking that the character and some ground are seen.
    void play(const Sight& sight) {
        const Player& player = *Component::find<Player>();
        const double setOffX = player.node().worldPosition().x() + 0.1;
        RecordedRun run(app, RecordedRun::ofStage(std::get<0>(GetParam())));
        run.frame = [&] {
            app.frame();
            using enum Player::PlayerStates;
            const Player::PlayerStates state = player.currentState;
            const Vec2 feet = player.node().worldPosition();
            const Vec2 camera = Sight::camera();
            const bool isInAir = state == jumping || state == falling || state == wallJump;
            // Noted before the early return below: the later searches count in frames, so no frame
            // may be left out. In the air isOnLift is false, even close above a deck.
            moments.append(
                {feet, camera, isInAir, !isInAir && standsOnLift(feet), player.body->velocity.y()});
            // Before it sets off, the stage is still coming out of the dark.
            if (gameClock().frame() % 6 != 0 || feet.x() < setOffX)
                return;
            // Both the feet and a point 2 units above them must be clear.
            for (const Vec2 part : {feet, feet + Vec2(0, 2)})
                if (const QString why = sight.hides(part, camera); !why.isEmpty())
                    faults.append(QString("at x %1 the character is %2").arg(feet.x()).arg(why));
            if (std::ranges::none_of(groundPoints(),
                                     [&](Vec2 point) { return sight.shows(point, camera); }))
                faults.append(QString("at x %1 no ground is seen").arg(feet.x()));
        };
        run.play();
        app.tap("btFechaDicCha");
        run.play();
        EXPECT_TRUE(app.sees("telaNewRecord"));
    }

    /// Where a flight ends: on the ground, or where a bounce turns it upwards again.
    bool endsFlight(qsizetype index) const {
        // The index must be at least 1. A vertical speed of -6 followed by 9, both in the air, is
        // a bounce and ends the flight.
        const Moment& before = moments[index - 1];
        return before.isInAir &&
               (!moments[index].isInAir || (before.rise < 0 && moments[index].rise > 0));
    }

    /// Checks that the place is seen through the moments from `first` up to `last`.
    void expectSeen(const Sight& sight, Vec2 place, qsizetype first, qsizetype last) {
        // The first moment may be negative when the take-off comes early in the run. The last one
        // is left out, and only the first hidden moment is reported, so a hidden place does not
        // add a fault for each frame.
        for (qsizetype seen = std::max<qsizetype>(0, first); seen < last; ++seen)
            if (const QString why = sight.hides(place, moments[seen].camera); !why.isEmpty()) {
                faults.append(QString("from x %1, %2 the place at %3, %4 is %5")
                                  .arg(moments[seen].feet.x())
                                  .arg(moments[seen].feet.y())
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(why));
                return;
            }
    }

    /// Each flight's landing is seen from a while before its take-off.
    void expectLandingsSeen(const Sight& sight) {
        // takeOff moves along while the character is on the ground and stops at the first moment
        // in the air. With moments 10 to 39 in the air and 40 on the ground, the place at 40 is
        // checked from foresightFrames before 10 up to 39.
        for (qsizetype landing = 1, takeOff = 0; landing < moments.size(); ++landing) {
            if (!moments[landing - 1].isInAir)
                takeOff = landing;
            if (!endsFlight(landing))
                continue;
            expectSeen(sight, moments[landing].feet, takeOff - foresightFrames, landing);
            // After a bounce the next flight starts right here, with no moment on the ground to
            // set it.
            takeOff = landing;
        }
    }

    /// Where the character stands again after a lift is seen from a while before it stopped to
    /// wait for the lift. Returns the number of times it stepped off one.
    qsizetype expectLiftExitsSeen(const Sight& sight) {
        constexpr double stillUnits = 1e-3;
        qsizetype rides = 0;
        for (qsizetype off = 1; off < moments.size(); ++off) {
            if (!moments[off - 1].isOnLift || moments[off].isOnLift)
                continue;
            ++rides;
            // Walks back through the ride and then through the frames in which x hardly changed.
            // If the character stood still from 100, was on the lift from 160 and left it at 300,
            // waited goes from 299 to 160 and then to 100.
            qsizetype waited = off - 1;
            while (waited > 0 && moments[waited - 1].isOnLift)
                --waited;
            while (waited > 0 &&
                   std::abs(moments[waited - 1].feet.x() - moments[waited].feet.x()) < stillUnits)
                --waited;
            // Passes over the jump off the lift and any further lift, to the first firm ground. If
            // the run ends before that, there is no place to check, but the ride still counts.
            qsizetype standsAgain = off;
            while (standsAgain < moments.size() &&
                   (moments[standsAgain].isInAir || moments[standsAgain].isOnLift))
                ++standsAgain;
            if (standsAgain < moments.size())
                expectSeen(sight, moments[standsAgain].feet, waited - foresightFrames, standsAgain);
        }
        return rides;
    }

    QList<Moment> moments;
    QStringList faults;
};

TEST_P(StageInSight, TheGroundAndTheNextLandingAreAlwaysSeen) {
    const auto [stage, size] = GetParam();
    app.resize(size);
    app.load(QString("faseA%1").arg(stage));
    const Sight sight(app, size);
    play(sight);
    expectLandingsSeen(sight);
    // The rides are counted so that the check cannot pass for want of any: stage 1 must have none
    // and the others at least one.
    EXPECT_EQ(expectLiftExitsSeen(sight) > 0, stage != 1)
        << "the lifts of stages 2 and 3 are ridden";
    EXPECT_THAT(faults, IsEmpty());
}

// Gives names such as Stage1At1280x720; GoogleTest wants letters, digits and underscores in them.
std::string stageAndSize(const testing::TestParamInfo<std::tuple<int, QSize>>& info) {
    const auto [stage, size] = info.param;
    return QString("Stage%1At%2x%3").arg(stage).arg(size.width()).arg(size.height()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Adventure, StageInSight,
                         testing::Combine(testing::Values(1, 2, 3),
                                          testing::Values(QSize(1280, 720), QSize(1024, 768))),
                         stageAndSize);

TEST(StageLayout, NothingFromTheCheckpointOnIsRemoved) {
    QString error;
    const StageLayout layout =
        StageLayout::parse("part 50\npart 60\ncheckpoint 5 2\npart 50\npart 50", error).value();
    // The second part starts at 50, where the first ends, so 5 within it is 55 in the stage. parts
    // counts from 0, but marker below from 1.
    EXPECT_EQ(layout.parts[1].pieces[0].position, Vec2(55, 2));
    QList<std::pair<int, int>> loadsAndRemovals;
    for (int part = 1; part <= 4; ++part)
        loadsAndRemovals.append({layout.marker(part).partToLoad, layout.marker(part).partToRemove});
    // A marker loads the next part and removes the one before; 0 stands for none. Marker 3 would
    // remove part 2, but that part holds the checkpoint, so it stays.
    EXPECT_THAT(loadsAndRemovals,
                ElementsAre(std::pair(2, 0), std::pair(3, 1), std::pair(4, 0), std::pair(0, 0)));
}

TEST(StageLayout, AFaultyLineIsRefusedWithItsNumber) {
    // The faults sit on the second line, and the leading empty lines show that blank lines are
    // counted too.
    for (const char* text : {"\nstar 1 1", "\npart 10", "\npart", "part 50\nstar 1",
                             "part 50\nstar nan 1", "part 50\nprop 1 1 art=../x"}) {
        QString error;
        EXPECT_FALSE(StageLayout::parse(text, error)) << text;
        EXPECT_TRUE(error.startsWith("line 2")) << text;
    }
}

} // namespace
} // namespace varnel
