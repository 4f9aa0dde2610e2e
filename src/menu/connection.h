#pragma once

#include "platform/net/http.h"
#include "platform/platform.h"

/// The internet probe that guards the screens which are useless offline.
namespace varnel::menu {

/// Shows `sign` until the probe address has replied, or failed to.
Task<HttpReply> probeInternet(Node sign);

/// Probes and tells `action` whether the device is connected. Any error counts as offline.
Routine checkConnection(Node sign, std::function<void(bool)> action);

/// Explains that the school's information cannot be shown offline.
void showOffline(const Node& panel, const Label& message);

} // namespace varnel::menu
