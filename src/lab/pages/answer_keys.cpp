/*
 * Grows an answer key into view and switches it on and off, changing the page's top padding by the
 * room that the key takes.
 */
#include "lab/pages/answer_keys.h"

#include "lab/items/parts.h"
#include "lab/lab.h"
#include "platform/platform.h"

namespace varnel {
namespace {

constexpr double growthSeconds = 0.5;
constexpr double keyRoomPixels = 159;

} // namespace

SCENE_TYPE(aniChaveResposta)
SCENE_TYPE(SetActive_Switch_Chave)
SCENE_TYPE(aniChave)
SCENE_TYPE(EsperarAudioPg1)
SCENE_TYPE(TestCompression)

void aniChaveResposta::aniInicio() {
    // A growth still under way is stopped first, or two tweens would drive the same scale.
    growth.kill();
    node().setScale({0, 0});
    growth = tween::scale(node(), {1, 1}, growthSeconds).ease(easeNamed(tipo));
}

void SetActive_Switch_Chave::AlternarSetActive() {
    const bool wasShown = Target.isActive();
    Lab::TocaSomGenerico(lab::keySound);
    // The change is relative, so two switches cancel out: 20 becomes 179, then 20 again.
    const double inset = vertical_layout_group.get("topPadding").toDouble();
    vertical_layout_group.set("topPadding", inset + (wasShown ? -keyRoomPixels : keyRoomPixels));
    Target.setActive(!wasShown);
}

} // namespace varnel
