/*
 * Replays the recorded run of each stage and times every frame it plays, with one line of figures
 * per stage. The group registers itself when the program starts, and its stages run in order, each
 * with a Driver of its own.
 */
#include "bench/bench.h"
#include "driver/recorded_run.h"
#include "progress/property.h"

namespace varnel {

namespace {

constexpr double frameBudgetMilliseconds = 8;

/// Every frame of the stage's recorded run, logic and software drawing, at 1280 x 720.
void measureStage(int stage) {
    Driver app({});
    app.load(QString("faseA%1").arg(stage));

    bench::Samples frames;
    RecordedRun run(app, RecordedRun::ofStage(stage));
    run.frame = [&] {
        frames.time([&] {
            app.frame();
            app.draw();
        });
    };
    // The run is played in two parts, as a button must be tapped between them; that tap is not
    // timed.
    run.play();
    app.tap("btFechaDicCha");
    run.play();
    if (!app.sees("telaNewRecord"))
        throw DriverError("The recorded run did not reach the finish");
    frames.report(QString("a frame of stage %1").arg(stage), frameBudgetMilliseconds);
}

const bench::Group group{"adventure", [] {
                             for (int stage = 1; stage <= progress::stageCount; ++stage)
                                 measureStage(stage);
                         }};

} // namespace

} // namespace varnel
