#pragma once

#include "platform/settings.h"

/// Every address of the school, derived from the one service root.
namespace varnel::addresses {

/// Without a closing slash.
inline QString applicationFolder(const QString& root = settings().serviceRoot) {
    return root + "/orvovarnelnew";
}

/// The web portal, and what the paths of the school's media are appended to.
inline QString portal() {
    return applicationFolder() + '/';
}

/// Ends at "?".
inline QString servicePage(const QString& root = settings().serviceRoot) {
    return applicationFolder(root) + "/ws/executa.aspx?";
}

/// A command's name and parameters follow.
inline QString command(const QString& root = settings().serviceRoot) {
    return servicePage(root) + "comando=";
}

} // namespace varnel::addresses
