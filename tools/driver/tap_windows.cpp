#include "driver/tap_windows.h"

#include "driver/app_copy.h"

#include "platform/physics/collider.h"
#include "platform/storage/files.h"
#include "worlds/adventure/character/player.h"
#include "worlds/adventure/scenery/stage_layout.h"
#include "worlds/adventure/script_geral_adv.h"

namespace varnel {

namespace {

using Cue = RecordedRun::Cue;

/// How far from its recorded moment a tap is tried, each way.
constexpr int reachFrames = 2 * framesPerSecond;
/// Two runs that stand within this height of each other stand on the same ground.
constexpr double sameGround = 0.5;
/// How long a character that has passed its goal in the air may take to come down.
constexpr double landingSeconds = 2;
/// What a try is given beyond the time it takes to run to its goal.
constexpr double spareSeconds = 10;
/// How far before a checkpoint or the finish a try ends: the copy then writes no record.
constexpr double shortOfHalt = 0.5;

struct Outcome {
    bool isThrough = false;
    int framesToTap = 0; ///< From the copy's start
    double height = 0;   ///< Where the character came to stand past its goal
};

/// How a try differs from the recorded run.
struct Change {
    enum { none, noTap, shifted } kind = none;
    int frames = 0; ///< Later, for `shifted`
};

using Copy = AppCopy<Outcome>;

class Measurement {
public:
    /// The stage must be loaded.
    Measurement(Driver& app, int stage)
        : app_(app), run_(app, RecordedRun::ofStage(stage)), halts_(haltsOf(stage)),
          player_(*Component::find<Player>()), manager_(*Component::find<ScriptGeralAdv>()) {}

    QList<TapWindow> windows(double enoughSeconds) {
        QList<TapWindow> windows;
        run_.setOff();
        const QList<Cue>& cues = run_.cues();
        for (qsizetype index = 0; index < cues.size(); ++index) {
            const Cue& cue = cues[index];
            const double next = index + 1 < cues.size() ? cues[index + 1].x : qInf();
            approach(cue);
            const std::optional<Measured> measured =
                windowOf(cue, goalAfter(cue, next), enoughSeconds);
            if (measured)
                windows.append(measured->window);
            // A recorded tap that misses is played at the middle of its window, so that the
            // taps after it are measured on a run that gets there.
            if (measured && !measured->window.holdsRecordedMoment())
                tap(cue, {Change::shifted, measured->window.middle()}, measured->framesToTap);
            else
                while (!run_.perform(cue))
                    resume();
        }
        return windows;
    }

private:
    double characterX() const { return player_.node().worldPosition().x(); }

    /// Where a try of the cue ends: where the next one is due, or short of a halt.
    double goalAfter(const Cue& cue, double next) const {
        double goal = next;
        for (const double halt : halts_)
            if (halt > cue.x)
                goal = std::min(goal, halt - shortOfHalt);
        return goal;
    }

    /// Brings the recorded run to where the tries of the cue start, past any halt on the way.
    void approach(const Cue& cue) {
        double from = cue.x - reachFrames * player_.runSpeed * frameSeconds;
        for (const double halt : halts_)
            if (halt > characterX() && halt < cue.x)
                from = std::max(from, halt);
        while (!run_.runTo(from))
            resume();
    }

    /// Closes the gate of a checkpoint and sets off again.
    void resume() {
        if (manager_.isGameOver() || !app_.sees("btFechaDicCha"))
            throw DriverError(QString("The recorded run was stopped at x %1").arg(characterX()));
        app_.tap("btFechaDicCha");
        run_.setOff();
    }

    struct Measured {
        TapWindow window;
        int framesToTap = 0; ///< From the start of the approach, as recorded
    };

    std::optional<Measured> windowOf(const Cue& cue, double goal, double enoughSeconds) {
        const Outcome recorded = Copy([&] { return attempt(cue, goal, {}); }, {}).answer();
        // A stop is always measured: it is where the run waits for something that moves.
        if (recorded.isThrough && !cue.isStop) {
            const Outcome untapped =
                Copy([&] { return attempt(cue, goal, {Change::noTap}); }, {}).answer();
            if (untapped.isThrough && std::abs(untapped.height - recorded.height) < sameGround)
                return std::nullopt;
        }

        const int waitFrames = std::lround(cue.seconds * framesPerSecond);
        const int soonest =
            std::max(-reachFrames, -(cue.isStop ? waitFrames : recorded.framesToTap));
        const auto shiftedBy = [&](int frames) {
            return [&, frames] {
                return attempt(cue, goal, {Change::shifted, frames}, recorded.framesToTap);
            };
        };
        // A recorded tap that misses is measured from the nearest moment that gets through.
        int found = 0;
        Outcome reference = recorded;
        for (int away = 1; !reference.isThrough && away <= reachFrames; ++away)
            for (const int frames : {away, -away}) {
                if (reference.isThrough || frames < soonest)
                    continue;
                reference = Copy(shiftedBy(frames), Outcome{}).answer();
                found = frames;
            }
        if (!reference.isThrough)
            throw DriverError("No moment gets through at " + cue.line);
        const auto isThrough = [&](const Outcome& outcome) {
            return outcome.isThrough && std::abs(outcome.height - reference.height) < sameGround;
        };

        TapWindow window{cue.line, found, found};
        bool soonerFails = false;
        bool laterFails = false;
        while (window.seconds() < enoughSeconds) {
            const bool triesSooner = !soonerFails && window.earliest > soonest;
            const bool triesLater = !laterFails && window.latest < reachFrames;
            if (!triesSooner && !triesLater)
                break;
            // A copy for each side at once.
            std::optional<Copy> sooner;
            std::optional<Copy> afterwards;
            if (triesSooner)
                sooner.emplace(shiftedBy(window.earliest - 1), Outcome{});
            if (triesLater)
                afterwards.emplace(shiftedBy(window.latest + 1), Outcome{});
            if (sooner && isThrough(sooner->answer()))
                --window.earliest;
            else
                soonerFails = soonerFails || triesSooner;
            if (afterwards && isThrough(afterwards->answer()))
                ++window.latest;
            else
                laterFails = laterFails || triesLater;
        }
        window.isCut = !soonerFails || !laterFails;
        return Measured{window, recorded.framesToTap};
    }

    /// Plays the cue, changed or not. False when the run was halted first.
    bool tap(const Cue& cue, Change change, int framesToTap) {
        if (change.kind == Change::none)
            return run_.perform(cue);
        if (change.kind == Change::shifted && cue.isStop) {
            if (!run_.runTo(cue.x))
                return false;
            run_.tapRun();
            run_.wait((std::lround(cue.seconds * framesPerSecond) + change.frames) * frameSeconds);
            run_.tapRun();
        } else if (change.kind == Change::shifted) {
            run_.wait((framesToTap + change.frames) * frameSeconds);
            run_.tapJump();
        }
        return true;
    }

    /// Plays the cue, changed or not, then runs on to the goal. It runs in a copy of the app.
    Outcome attempt(const Cue& cue, double goal, Change change, int framesToTap = 0) {
        int frames = 0;
        run_.frame = [&] {
            app_.frame();
            ++frames;
        };
        Outcome outcome;
        if (!tap(cue, change, framesToTap))
            return outcome;
        outcome.framesToTap = frames;
        const long allowed =
            frames +
            std::lround(((goal - characterX()) / player_.runSpeed + spareSeconds + landingSeconds) *
                        framesPerSecond);
        const auto isDown = [&] { return player_.node().component<Collider>()->isTrigger; };
        for (; frames < allowed; run_.frame()) {
            if (isDown() || manager_.isGameOver())
                return outcome;
            if (!player_.isEnabled()) {
                outcome.isThrough = true; // It reached a halt all the same.
                return outcome;
            }
            if (characterX() >= goal && player_.isGrounded) {
                outcome.height = player_.node().worldPosition().y();
                outcome.isThrough = true;
                return outcome;
            }
        }
        return outcome;
    }

    Driver& app_;
    RecordedRun run_;
    QList<double> halts_;
    Player& player_;
    ScriptGeralAdv& manager_;
};

} // namespace

QList<double> haltsOf(int stage) {
    QString error;
    const QString file = QString("content/stages/stage%1.txt").arg(stage);
    const std::optional<StageLayout> layout =
        StageLayout::parse(QString::fromUtf8(resources::read(file).value_or("")), error);
    if (!layout)
        throw DriverError(file + " cannot be read. " + error);
    QList<double> halts;
    for (const StageLayout::Part& part : layout->parts)
        for (const StageLayout::Piece& piece : part.pieces)
            if (piece.kind == "checkpoint" || piece.kind == "finish")
                halts.append(piece.position.x());
    return halts;
}

QList<TapWindow> measureTapWindows(Driver& app, int stage, double enoughSeconds) {
    // A copy of the app cannot compile a template: the compiler's thread stays behind. So the
    // whole run goes once first, which compiles all that it meets. One that misses a tap still
    // meets what comes before it, and the measurement plays on at the middle of the tap's window.
    RecordedRun::playThrough(app, stage);
    app.load(QString("faseA%1").arg(stage));
    return Measurement(app, stage).windows(enoughSeconds);
}

std::optional<TapWindow> narrowest(const QList<TapWindow>& windows) {
    const auto found = std::ranges::min_element(windows, {}, &TapWindow::seconds);
    return found == windows.end() ? std::nullopt : std::optional(*found);
}

} // namespace varnel
