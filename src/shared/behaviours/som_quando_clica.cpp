/*
 * Plays a sound when the pointer goes down, provided that the sound switch is on and the pause
 * after the previous sound is over.
 */
#include "shared/behaviours/som_quando_clica.h"

#include "platform/ui/input.h"
#include "shared/sound_switch.h"
#include "shared/uteis.h"

namespace varnel {
namespace {
constexpr double pauseSeconds = 0.2;
}

SCENE_TYPE(somQuandoClica)

void somQuandoClica::onUpdate() {
    if (tocando() || !pointer::wentDown() || !soundSwitch::isOn())
        return;
    uteis::TocarSom(AudioClip::load(audio));
    // The routine does nothing but wait; its handle is what tocando() asks. A press while the
    // sound is off starts no pause.
    pause_ = start(volta());
}

Routine somQuandoClica::volta() {
    co_await seconds(pauseSeconds);
}

} // namespace varnel
