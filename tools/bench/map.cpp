/*
 * Times the map in software drawing: opening it, walking, closing a panel and scrolling. The parts
 * share one Driver and depend on their order, since measureOpening leaves the map of book 47 open
 * and the others work on it.
 */
#include "bench/bench.h"
#include "bench/tour.h"
#include "driver/driver.h"
#include "driver/local_school.h"
#include "platform/time/clock.h"
#include "worlds/map/detecta_colisao.h"

namespace varnel {
namespace {

constexpr double openingBudgetMilliseconds = 100;
constexpr double frameBudgetMilliseconds = 8;
constexpr int rounds = 5;
constexpr int screenCount = 9;

void timeFrames(Driver& app, bench::Samples& frames, double seconds) {
    // Counts simulated time, not real time: a slow frame lengthens the run but does not lower the
    // number of samples.
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        frames.time([&] {
            app.frame();
            app.draw();
        });
    }
}

/// From the tap in the book menu to the drawn map, which is left open with its step restored.
void timeOpening(Driver& app, bench::Samples& openings, int book) {
    // The waiting and the draw stay outside the timer, so that the sample holds the tap and the
    // map's first drawing, not work left from before.
    app.wait(5);
    app.draw();
    openings.time([&] {
        app.tap(QString("Mapa%1").arg(book));
        app.draw();
    });
    app.wait(2);
}

void measureOpening(Driver& app) {
    bench::Samples first;
    timeOpening(app, first, 47);
    first.report("open the map for the first time", openingBudgetMilliseconds);

    bench::Samples later;
    for (int round = 0; round < rounds; ++round) {
        // Book 47 is open at the start of a round and again at its end, so each opening follows
        // the closing of a different book. The 15 samples make the 99th percentile the slowest
        // one.
        for (const int book : {48, 49, 47}) {
            app.tap("closeMap");
            timeOpening(app, later, book);
        }
    }
    later.report("open a map again", openingBudgetMilliseconds);
}

void measureWalking(Driver& app) {
    bench::Samples frames;
    for (int round = 0; round < rounds; ++round) {
        // The second point leads back the way the first came, so the rounds repeat the same walk.
        for (const QPointF point : {QPointF(680, 420), QPointF(300, 420)}) {
            app.tapAt(point);
            timeFrames(app, frames, 1.5);
        }
    }
    frames.report("a frame of a walk", frameBudgetMilliseconds);
}

void measurePanel(Driver& app) {
    bench::Samples frames;
    for (int round = 0; round < rounds; ++round) {
        // Opening the panel is not timed; the frames that count start after the tap that closes
        // it.
        app.tap("CHALLENGE_1");
        app.draw();
        app.tap("closePanel");
        timeFrames(app, frames, 1.6);
    }
    frames.report("a frame of the leaving panel", frameBudgetMilliseconds);
}

void measureScrolling(Driver& app) {
    bench::Samples frames;
    // Runs from 1 to 8, one second of frames for each screen entered. The screen is set directly,
    // without walking there.
    for (int screen = 1; screen < screenCount; ++screen) {
        Component::find<DetectaColisao>()->enterScreen(screen);
        timeFrames(app, frames, 1);
    }
    frames.report("a frame of a scroll", frameBudgetMilliseconds);
}

/// Logic and software drawing, at 1280 x 720.
void measureMap() {
    // Declared before the driver, so the school outlives the app that talks to it.
    const LocalSchool school;
    Driver app({.service = school.root(), .certificate = school.certificate()});
    bench::tour::signIn(app);
    measureOpening(app);
    measureWalking(app);
    measurePanel(app);
    measureScrolling(app);
}

const bench::Group group{"map", measureMap};

} // namespace
} // namespace varnel
