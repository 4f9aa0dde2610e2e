#pragma once

#include "driver/driver.h"

/// The ways through the app that the groups share, each made of a user's taps.
namespace varnel::bench::tour {

/// From the opening to the login form, its elements grown.
void waitForLoginForm(Driver& app);
/// From the opening to the book menu, as the demo pupil.
void signIn(Driver& app);

} // namespace varnel::bench::tour
