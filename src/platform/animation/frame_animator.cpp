/*
 * Shows a state's drawings in turn by game time. `play` loads the list and restarts the time, and
 * `onUpdate` picks the drawing; an empty `frames_` means idle, which is how `stop` works.
 */
#include "platform/animation/frame_animator.h"

#include "platform/log.h"
#include "platform/scene/types.h"
#include "platform/time/clock.h"
#include "platform/ui/widgets.h"

namespace varnel {

SCENE_TYPE(FrameAnimator)

void FrameAnimator::play(const QString& state) {
    state_ = state;
    frames_ = states.value(state).toStringList();
    time_ = 0;
    if (frames_.isEmpty())
        logWarning(QString("The animator has no state \"%1\"").arg(state));
    else
        Image(node()).setSource(frames_.first());
}

void FrameAnimator::onUpdate() {
    if (frames_.isEmpty())
        return;
    time_ += gameClock().deltaTime();
    // Taken from the total time, so a slow frame skips drawings rather than delaying them: at 12
    // per second, 0.25 seconds gives index 3.
    const auto frame = static_cast<qsizetype>(time_ * frameRate);
    if (loop || frame < frames_.size()) {
        Image(node()).setSource(frames_[frame % frames_.size()]);
    } else {
        // Stops before the signal, so that a handler may call `play` without having its new state
        // cleared.
        stop();
        emit finished();
    }
}

} // namespace varnel
