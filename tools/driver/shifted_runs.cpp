#include "driver/shifted_runs.h"

#include "driver/app_copy.h"
#include "driver/tap_windows.h"
#include "worlds/adventure/character/player.h"
#include "worlds/adventure/script_geral_adv.h"

#include <list>

namespace varnel {

namespace {

/// The chance that a tap is off by the whole spread.
constexpr double edgeChance = 0.5;
/// How far before the finish a run counts as finished: the copy then writes no record.
constexpr double shortOfFinish = 0.5;
/// Copies of the app that play at once.
constexpr int copiesAtOnce = 2;

double shift(double spreadSeconds, std::mt19937& random) {
    std::uniform_real_distribution<double> within(-spreadSeconds, spreadSeconds);
    if (std::bernoulli_distribution(edgeChance)(random))
        return std::bernoulli_distribution(0.5)(random) ? spreadSeconds : -spreadSeconds;
    return within(random);
}

QString shifted(const RecordedRun::Cue& cue, double spreadSeconds, double runSpeed,
                std::mt19937& random) {
    if (cue.isStop) {
        // Stopping sooner or later moves where the character stands; the tap that sets off again
        // is off on its own.
        const double stopping = shift(spreadSeconds, random);
        const double settingOff = shift(spreadSeconds, random);
        const double waited = std::max(0.0, cue.seconds + settingOff - stopping);
        return QString("stop %1 %2").arg(cue.x + stopping * runSpeed).arg(waited);
    }
    const double after = cue.seconds + shift(spreadSeconds, random);
    if (after >= 0)
        return QString("jump %1 %2").arg(cue.x).arg(after);
    return QString("jump %1").arg(cue.x + after * runSpeed);
}

struct Ending {
    bool isFinished = false;
    double x = 0;
};

/// Plays one run in this copy of the app, from the stage as it was loaded.
Ending play(Driver& app, const ShiftedRun& run, double finishX) {
    const auto& stage = *Component::find<ScriptGeralAdv>();
    const Node character = Node::find("Player");
    RecordedRun played(app, run.recording);
    played.wait(run.setOffSeconds);
    played.play(finishX);
    if (app.sees("btFechaDicCha") && !stage.isGameOver()) {
        played.wait(run.gateSeconds);
        app.tap("btFechaDicCha");
        played.wait(run.setOffSeconds);
        played.play(finishX);
    }
    const double x = character.worldPosition().x();
    return {!stage.isGameOver() && (x >= finishX || app.sees("telaNewRecord")), x};
}

} // namespace

QString shiftedRecording(const QString& recording, double spreadSeconds, double runSpeed,
                         std::mt19937& random) {
    QStringList lines;
    for (const RecordedRun::Cue& cue : RecordedRun::cuesOf(recording))
        lines.append(shifted(cue, spreadSeconds, runSpeed, random) + "  # " + cue.line);
    return lines.join('\n');
}

QList<ShiftedRun> playShiftedRuns(Driver& app, int stage, int count, ShiftedTaps taps,
                                  unsigned seed) {
    // A copy of the app cannot compile a template, so the whole run goes once first.
    if (!RecordedRun::playThrough(app, stage))
        throw DriverError(QString("The recorded run of stage %1 does not finish").arg(stage));
    app.load(QString("faseA%1").arg(stage));
    const double finishX = haltsOf(stage).last() - shortOfFinish;
    const double runSpeed = Component::find<Player>()->runSpeed;
    const QString recording = RecordedRun::ofStage(stage);

    std::mt19937 random(seed);
    QList<ShiftedRun> runs;
    for (int index = 0; index < count; ++index) {
        ShiftedRun run{shiftedRecording(recording, taps.spreadSeconds, runSpeed, random)};
        run.setOffSeconds =
            std::uniform_real_distribution<double>(0, 2 * taps.spreadSeconds)(random);
        run.gateSeconds = std::uniform_real_distribution<double>(0, taps.gateSeconds)(random);
        runs.append(run);
    }
    for (qsizetype first = 0; first < runs.size(); first += copiesAtOnce) {
        std::list<AppCopy<Ending>> copies;
        for (qsizetype index = first; index < std::min(runs.size(), first + copiesAtOnce); ++index)
            copies.emplace_back([&, index] { return play(app, runs[index], finishX); }, Ending{});
        for (qsizetype index = first; const AppCopy<Ending>& copy : copies) {
            const Ending ending = copy.answer();
            runs[index].isFinished = ending.isFinished;
            runs[index].x = ending.x;
            ++index;
        }
    }
    return runs;
}

} // namespace varnel
