#pragma once

#include "driver/driver.h"
#include "stress/dice.h"

namespace varnel {

/// A way from the opening to a screen, as a user takes it on a sound connection. It throws a
/// DriverError where the app does not lead on.
struct Way {
    const char* name;
    void (*take)(Driver& app, Dice& dice);
};

/// Every screen that a visit of the walk may begin on, so that the walk reaches them all.
const std::vector<Way>& ways();

} // namespace varnel
