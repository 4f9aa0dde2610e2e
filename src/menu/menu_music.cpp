/*
 * Loops the menu's tune and decides anew at each update whether it is heard: it is muted, not
 * stopped, while `hushed` is set or another scene is last in the loaded list.
 */
#include "menu/menu_music.h"

#include "platform/platform.h"
#include "shared/sound_switch.h"

namespace varnel {
namespace {

constexpr double musicVolume = 0.35;

} // namespace

SCENE_TYPE(MenuMusic)

void MenuMusic::onCreate() {
    setClip(AudioClip::load("Sons/Musica/menu"));
    setLoop(true);
    setVolume(musicVolume);
    playOnEnable = true;
    setEnabled(soundSwitch::isOn());
}

void MenuMusic::onUpdate() {
    AudioSource::onUpdate();
    setMuted(hushed || !scenes::loaded().endsWith(node().sceneName()));
}

} // namespace varnel
