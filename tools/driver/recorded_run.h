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
    struct Cue {
        QString line; ///< As the recording has it
        bool isStop;
        double x;
        double seconds;
    };

    RecordedRun(Driver& app, const QString& recording);

    /// The recording in tests/journeys/runs/, which collects every star of the stage.
    static QString ofStage(int stage);
    /// Throws on a line that is not a cue.
    static QList<Cue> cuesOf(const QString& recording);
    /// Loads the stage and plays its recording through the checkpoint's gate as far as it gets.
    /// True when it finishes.
    static bool playThrough(Driver& app, int stage);

    /// Steps the app. A caller may put in one that also draws, measures or checks.
    std::function<void()> frame;

    /// Sets off from wherever the character stands, once it can, and plays until the character is
    /// at `untilX` or the run is halted: by a gate, the new-record panel or game over.
    void play(double untilX = std::numeric_limits<double>::max());

    const QList<Cue>& cues() const { return cues_; }
    /// Taps the run button when the character stands still.
    void setOff();
    /// Runs to the cue and taps as it says. False when the run was halted first.
    bool perform(const Cue& cue);
    /// False when the run was halted first. The countdown sees to it that this ends.
    bool runTo(double x);
    void wait(double seconds);
    void tapJump();
    void tapRun();

private:
    Driver& app_;
    QList<Cue> cues_;
};

} // namespace varnel
