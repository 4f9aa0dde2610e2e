#pragma once

#include "driver/driver.h"

namespace varnel {

/// Where the user is: the newest scene, and what lies over it, such as "menuLogado + ranking".
QString placeOf(const Driver& app);

/// The overlays of the book menu belong in front: one left open beneath a newer scene, which
/// the user cannot see and which its scene cannot close, is a fault.
QString overlayBeneathAScene(const Driver& app);

} // namespace varnel
