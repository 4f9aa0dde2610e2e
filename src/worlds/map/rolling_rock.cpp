/*
 * A clock that wraps at 5.2 seconds shows the rock for the first 2.2, with its place, size and
 * turn worked out from the time alone, and hides it for the rest.
 */
#include "worlds/map/rolling_rock.h"

#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {
constexpr double rollSeconds = 2.2;
constexpr double restSeconds = 3;
constexpr double growSeconds = 0.3;
constexpr double degreesPerSecond = -220;
} // namespace

SCENE_TYPE(RollingRock)

void RollingRock::onUpdate() {
    if (movimentacao::isMapCovered())
        return;
    seconds_ = std::fmod(seconds_ + gameClock().deltaTime(), rollSeconds + restSeconds);
    rock.setActive(seconds_ < rollSeconds);
    if (!rock.isActive())
        return;
    // The rock reaches the hole 0.3 seconds early and shrinks there: at 2.05 seconds progress is 1
    // and size is 0.5.
    const double progress = std::min(1.0, seconds_ / (rollSeconds - growSeconds));
    const double size = std::min({seconds_, rollSeconds - seconds_, growSeconds}) / growSeconds;
    rock.setPosition(cave_ + (hole - cave_) * eased(Ease::EaseInSine, progress));
    rock.setScale({size, size});
    rock.setRotation(seconds_ * degreesPerSecond);
}

} // namespace varnel
