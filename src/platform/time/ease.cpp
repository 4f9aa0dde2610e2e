/*
 * Maps the Ease values onto Qt's easing curves by arithmetic, and finds them by name by counting
 * in the same order. Both rely on Ease listing Linear first and then three directions for each
 * family.
 */
#include "platform/time/ease.h"

#include <QEasingCurve>

#include <array>

namespace varnel {
namespace {

struct Family {
    const char* name;
    QEasingCurve::Type easeIn; ///< Qt lists Out and InOut right after In, as Ease does.
};

// The order must match that of Ease, for a family's position here is part of the value.
constexpr std::array<Family, 10> families{{
    {"Sine", QEasingCurve::InSine},
    {"Quad", QEasingCurve::InQuad},
    {"Cubic", QEasingCurve::InCubic},
    {"Quart", QEasingCurve::InQuart},
    {"Quint", QEasingCurve::InQuint},
    {"Expo", QEasingCurve::InExpo},
    {"Circ", QEasingCurve::InCirc},
    {"Elastic", QEasingCurve::InElastic},
    {"Back", QEasingCurve::InBack},
    {"Bounce", QEasingCurve::InBounce},
}};
constexpr std::array directions{"EaseIn", "EaseOut", "EaseInOut"};

} // namespace

double eased(Ease ease, double progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0, 1.0);
    // EaseOutBack is 26, so its index is 25: 25 / 3 picks family 8, Back, and 25 % 3 adds 1 to
    // InBack, giving OutBack.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto type = families[index / directions.size()].easeIn + index % directions.size();
    return QEasingCurve(static_cast<QEasingCurve::Type>(type)).valueForProgress(progress);
}

Ease easeNamed(const QString& name) {
    int value = 0;
    for (const Family& family : families) {
        for (const char* direction : directions) {
            ++value;
            if (name == QString(direction) + family.name)
                return static_cast<Ease>(value);
        }
    }
    return Ease::Linear;
}

} // namespace varnel
