/*
 * Mutes the looping sources outside its node and remembers them, so that disabling it gives back
 * just those.
 */
#include "platform/audio/hush.h"

#include "platform/scene/types.h"

namespace varnel {

SCENE_TYPE(Hush)

void Hush::onEnable() {
    const QList<AudioSource*> own = node().componentsBelow<AudioSource>();
    for (AudioSource* source : findAll<AudioSource>()) {
        // Sources already muted are not recorded, so onDisable() leaves them muted.
        if (!source->loops() || source->isMuted() || own.contains(source))
            continue;
        source->setMuted(true);
        muted_.append(source);
    }
}

void Hush::onDisable() {
    for (const auto& source : std::exchange(muted_, {}))
        if (source)
            source->setMuted(false);
}

} // namespace varnel
