#pragma once

#include "driver/recorded_run.h"
#include "platform/time/clock.h"

namespace varnel {

/// The moments at which one tap of a stage's recorded run still gets the character through: the
/// jump clears what it must clear, or the stop lets what it waits for go by, and the character
/// stands where the recorded run stood when its next cue comes.
struct TapWindow {
    QString cue; ///< As the recording has it: "jump 26.9", "stop 180.5 4.35"
    /// Frames from the recorded moment, sooner being negative. For a stop, the moment is the tap
    /// that sets off again.
    int earliest = 0;
    int latest = 0;
    /// The search ended before the tap failed, so the window is at least this wide.
    bool isCut = false;

    double seconds() const { return (latest - earliest + 1) * frameSeconds; }
    /// False when the recorded tap itself misses, and the window lies wholly to one side of it.
    bool holdsRecordedMoment() const { return earliest <= 0 && latest >= 0; }
    int middle() const { return (earliest + latest) / 2; }
};

/// Loads the stage and measures the window of every cue of its recorded run that the stage
/// requires. Each try runs in a copy of the app, forked from the recorded run just before the
/// cue's approach, and plays on by the recording; a jump that the character gets through without
/// is left out. A recorded tap that misses is given the window of the nearest moments that get
/// through, and played at its middle. A window is searched frame by frame outwards from the
/// recorded moment, as far as two seconds each way, and no further once it is `enoughSeconds` wide.
QList<TapWindow> measureTapWindows(Driver& app, int stage,
                                   double enoughSeconds = std::numeric_limits<double>::max());

/// Where the stage's checkpoint and finish stand, in the order of its layout.
QList<double> haltsOf(int stage);

/// The narrowest window, or nothing when there are none.
std::optional<TapWindow> narrowest(const QList<TapWindow>& windows);

} // namespace varnel
