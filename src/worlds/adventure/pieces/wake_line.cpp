/*
 * Collects the disabled components below `piece` on creation and enables them when the player
 * enters the trigger.
 */
#include "worlds/adventure/pieces/wake_line.h"

#include "worlds/adventure/tags.h"

namespace varnel {

SCENE_TYPE(WakeLine)

void WakeLine::onCreate() {
    for (Component* part : piece.componentsBelow<Component>())
        if (!part->isEnabled())
            sleepers_.append(part);
}

void WakeLine::onTriggerEnter(Collider& other) {
    if (!tags::isPlayer(other))
        return;
    // Taking the list out leaves it empty, so a later entry wakes nothing again.
    for (const QPointer<Component>& sleeper : std::exchange(sleepers_, {}))
        if (sleeper)
            sleeper->setEnabled(true);
}

} // namespace varnel
