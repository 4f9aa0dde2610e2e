/*
 * Opens the menu scene at launch, or a named scene after a pause.
 */
#include "app/startup.h"

#include "app/storage_notice.h"
#include "platform/device/device.h"

namespace varnel {
namespace {
constexpr double holdingSeconds = 4;
}

SCENE_TYPE(ScriptAbertura)
SCENE_TYPE(inicio)

void ScriptAbertura::onCreate() {
    device::keepAwake();
    // Comes before the load, since the notice covers only scenes loaded afterwards.
    StorageNotice::keepOnTop();
    scenes::load("menu");
}

Routine inicio::loadAfterPause() {
    co_await seconds(holdingSeconds);
    scenes::load(cenaACarregar);
}

} // namespace varnel
