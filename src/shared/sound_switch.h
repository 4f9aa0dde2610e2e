#pragma once

#include "platform/storage/prefs.h"

/// The settings' sound switch. Music and effects follow it; what a pupil must hear to do an
/// exercise does not.
namespace varnel::soundSwitch {

inline constexpr auto key = "pararSom";

inline bool isOn() {
    return prefs::getString(key) != "0";
}

inline void set(bool on) {
    prefs::setString(key, on ? "1" : "0");
}

} // namespace varnel::soundSwitch
