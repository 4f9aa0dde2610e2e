#pragma once

#include <QString>

#include <optional>

namespace varnel::progress {

enum class Activity { dictation, challenge };

inline constexpr int passPercent = 70;

/// The activity that a completion hand-off passed, if it did. A Dictation ("D") hands over up to
/// 100 points, a Challenge ("C") up to 10.
inline std::optional<Activity> passedActivity(const QString& tipo, int pontos) {
    if (tipo == u"D" && pontos >= passPercent)
        return Activity::dictation;
    if (tipo == u"C" && pontos >= passPercent / 10)
        return Activity::challenge;
    return std::nullopt;
}

} // namespace varnel::progress
