#pragma once

#include "platform/service.h"

#include <cstdint>

namespace varnel {

inline constexpr int framesPerSecond = 60;
inline constexpr double frameSeconds = 1.0 / framesPerSecond;
inline constexpr double physicsStepSeconds = 1.0 / 50;
/// Sums of frame times are inexact; moments closer than this are the same moment.
inline constexpr double timeToleranceSeconds = 1e-6;

/// Game time. It moves in whole frames, whatever the display does, so runs are repeatable.
class Clock : public Service<Clock> {
public:
    /// Begins the next frame and returns how many physics steps fall into it.
    int advance();

    std::int64_t frame() const { return frame_; }
    /// Seconds since the start, stretched by the time scale.
    double time() const { return time_; }
    double unscaledTime() const { return static_cast<double>(frame_) * frameSeconds; }
    /// Scaled seconds that the current frame lasts.
    double deltaTime() const { return frameSeconds * timeScale_; }

    /// Scaled seconds by which this frame is past its last physics step.
    double secondsSincePhysicsStep() const {
        return time_ - static_cast<double>(physicsSteps_) * physicsStepSeconds;
    }

    double timeScale() const { return timeScale_; }
    /// 0 pauses everything timed, 1 is normal speed.
    void setTimeScale(double scale) { timeScale_ = scale; }

private:
    std::int64_t frame_ = 0;
    std::int64_t physicsSteps_ = 0;
    double time_ = 0;
    double timeScale_ = 1;
};

inline Clock& gameClock() {
    return Clock::current();
}

} // namespace varnel
