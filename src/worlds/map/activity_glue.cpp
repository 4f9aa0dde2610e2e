/*
 * Connects activity scenes to the map and its albums: the components close the open scene, turn
 * multi-touch back on or store the reward that an album is to present.
 */
#include "worlds/map/activity_glue.h"

#include "platform/ui/input.h"
#include "worlds/map/library.h"

namespace varnel {
namespace {

constexpr std::array booksThatCloseThemselves{51, 52, 4, 5, 69};

void logOpenScene() {
    logDebug(children::openSceneKey + prefs::getString(children::openSceneKey));
}

} // namespace

SCENE_TYPE(tiraEleMesmo)
SCENE_TYPE(fecharZQ3)
SCENE_TYPE(SaiDoBonnus)
SCENE_TYPE(setaBonus1)
SCENE_TYPE(setaBonus4)
SCENE_TYPE(setaBonus8)
SCENE_TYPE(setaBonus10)
SCENE_TYPE(pf77)

void tiraEleMesmo::cenaSeFecha() {
    logOpenScene();
    // Book 51 is listed, so its scene is not closed here; book 47 is not, so its scene is.
    if (std::ranges::count(booksThatCloseThemselves, children::chosenBook()))
        pointer::setMultiTouch(true);
    else
        children::closeOpenScene();
}

void fecharZQ3::fechar() {
    children::closeOpenScene();
}

void SaiDoBonnus::sai() {
    children::closeOpenScene();
    children::openScene(children::albums[0].scene);
}

void BonusSetter::onStart() {
    prefs::setInt(children::albums[1].newRewardKey, reward_);
}

void pf77::cenaSeFecha() {
    logOpenScene();
    pointer::setMultiTouch(true);
}

void pf77::onUpdate() {
    // The first F1 press sets the flag; direct calls to cenaSeFecha() don't touch it.
    if (keyboard::wentDown(Qt::Key_F1) && !std::exchange(usedShortcut_, true))
        cenaSeFecha();
}

} // namespace varnel
