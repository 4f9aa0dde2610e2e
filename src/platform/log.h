#pragma once

#include <QString>

namespace varnel {

/// The logging category of both functions. Warnings of any other category come from Qt or from a
/// faulty scene, and fail the journeys.
inline constexpr auto logCategory = "varnel";

void logDebug(const QString& line);
/// Something went wrong that the app can carry on from.
void logWarning(const QString& line);

} // namespace varnel
