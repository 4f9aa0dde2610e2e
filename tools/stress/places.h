#pragma once

#include "driver/driver.h"

namespace varnel {

/// Where the user is: the newest scene, and what lies over it, such as "menuLogado + ranking".
QString placeOf(const Driver& app);

} // namespace varnel
