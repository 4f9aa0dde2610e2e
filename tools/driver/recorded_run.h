#pragma once

#include "driver/driver.h"

namespace varnel {

/// Plays the loaded stage of the Adventure with its two on-screen buttons. A recording has one cue
/// a line, each due when the character reaches an x; "#" starts a comment.
///
///     jump 26.9        taps the jump button
///     jump 182 0.3     does so 0.3 seconds later
///     stop 374 1.5     taps the run button, and again 1.5 seconds later
class RecordedRun {
public:
    RecordedRun(Driver& app, const QString& recording);

    /// The recording in tests/journeys/runs/, which collects every star of the stage.
    static QString ofStage(int stage);

    /// Steps the app. A caller may put in one that also draws, measures or checks.
    std::function<void()> frame;

    /// Sets off from wherever the character stands, once it can, and plays until the character is
    /// at `untilX` or the run is halted: by a gate, the new-record panel or game over.
    void play(double untilX = std::numeric_limits<double>::max());

private:
    struct Cue {
        bool isStop;
        double x;
        double seconds;
    };

    bool runTo(double x);
    void wait(double seconds);

    Driver& app_;
    QList<Cue> cues_;
};

} // namespace varnel
