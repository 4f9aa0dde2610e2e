/*
 * Plays the loading animation and changes scene once the bar is full. IniciarLoading sets up every
 * tween at once and leaves the sequence to their delays; the bar finishes last, and its callback
 * runs acabouAniBarraLoad, where each subclass chooses the way out.
 */
#include "menu/loading.h"

#include "shared/estatico.h"
#include "shared/izorv_tween.h"

namespace varnel {
namespace {

constexpr std::array<Vec2, 4> cloudPlaces{{{487, 288}, {-717, 221}, {375, -309}, {-544, -175}}};
constexpr double logoSeconds = 2;
constexpr double cloudSeconds = 0.5;
// The parts follow one another: the logo is done at 2 s, the border appears from 2.1 to 2.25 s and
// the bar fills from 2.5 to 6.5 s. Changing one duration means checking the delays after it.
constexpr double borderDelaySeconds = 2.1;
constexpr double borderSeconds = 0.15;
constexpr double barDelaySeconds = 2.5;
constexpr double barSeconds = 4;
constexpr double fullBarSeconds = 1;

} // namespace

SCENE_TYPE(Loading)
SCENE_TYPE(Loading_Simples)

void LoadingAnimation::IniciarLoading() {
    IZorvTween& launcher = *node().component<IZorvTween>();
    launcher.IniciarTweenEscala(LogoOrvo, logoSeconds, 0, {1, 1}, Ease::EaseOutBack);
    for (int i = 0; const Vec2 place : cloudPlaces)
        launcher.IniciarTweenPosition(ListaNuvens.value(i++), cloudSeconds, 0, place, Ease::Linear);
    launcher.IniciarTweenAlpha(LoadBorda, borderSeconds, borderDelaySeconds, 1, false, 0, false,
                               false);
    tween::property(LoadBarra, "fillAmount", 1, barSeconds)
        .delay(barDelaySeconds)
        .onComplete([this] { acabouAniBarraLoad(); });
}

Routine Loading::leave() {
    // Leaves the full bar on view for a moment, so Modulos is added about 7.5 s after the start.
    co_await seconds(fullBarSeconds);
    for (const Node& part : desabilitaEmGame)
        part.hide();
    Modulos();
    node().hide();
}

void Loading::Modulos() {
    ESTATICO::Adventure = Game;
    scenes::add("Modulos");
    cameraMenuLogado.destroy();
}

void Loading::Sincro() {
    ESTATICO::Adventure = Game;
    scenes::add("Sincronia");
}

void Loading::VoltaGame() {
    scenes::load(scenes::loaded().value(0));
}

} // namespace varnel
