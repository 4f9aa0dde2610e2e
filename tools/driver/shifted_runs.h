#pragma once

#include "driver/recorded_run.h"

#include <random>

namespace varnel {

/// How a child a little off on every tap plays a stage: each tap of the recorded run comes by its
/// own amount sooner or later, and the child takes its time to set off and at the checkpoint's
/// gate.
struct ShiftedTaps {
    double spreadSeconds = 0.1; ///< The most by which a tap is off, either way
    double gateSeconds = 5;     ///< The most spent at the checkpoint's gate
};

/// The recording with every tap shifted. Half the shifts are the whole spread, where the faults
/// lie; the others fall anywhere within it. A stop's two taps are shifted apart.
QString shiftedRecording(const QString& recording, double spreadSeconds, double runSpeed,
                         std::mt19937& random);

struct ShiftedRun {
    QString recording;
    double setOffSeconds = 0; ///< Waited before the first tap and after the gate
    double gateSeconds = 0;
    bool isFinished = false;
    double x = 0; ///< Where the character was when the run ended
};

/// Loads the stage and plays `count` runs of it, each in a copy of the app, with taps shifted as
/// `taps` says and drawn from `seed`. A run is finished when the character stands at the finish.
QList<ShiftedRun> playShiftedRuns(Driver& app, int stage, int count, ShiftedTaps taps,
                                  unsigned seed);

} // namespace varnel
