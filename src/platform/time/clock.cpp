/*
 * Moves game time on by one scaled frame and takes physics steps from the total, so rounding
 * doesn't pile up: at normal speed six frames yield 0, 1, 1, 1, 1 and 1 steps.
 */
#include "platform/time/clock.h"

#include <utility>

namespace varnel {

int Clock::advance() {
    ++frame_;
    time_ += deltaTime();
    const auto due = static_cast<std::int64_t>((time_ + timeToleranceSeconds) / physicsStepSeconds);
    return static_cast<int>(due - std::exchange(physicsSteps_, due));
}

} // namespace varnel
