#pragma once

#include <QString>

namespace varnel {

// clang-format off
enum class Ease {
    Linear,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
};
// clang-format on

/// How far along its way a tween is when `progress` (0 to 1) of its time has passed.
double eased(Ease ease, double progress);
/// The ease that a scene names, such as "EaseOutBack"; Linear for any other text.
Ease easeNamed(const QString& name);

} // namespace varnel
