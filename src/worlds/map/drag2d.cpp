#include "worlds/map/drag2d.h"

#include "menu/controle_menu.h"
#include "platform/ui/input.h"
#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {
/// Long enough for the physics to notice the target under a dropped prop.
constexpr double returnDelaySeconds = 0.1;
} // namespace

SCENE_TYPE(Drag2D)

void Drag2D::onStart() {
    posIni = node().position();
    ColisorPersonagem = Node::find("Personagem").component<BoxCollider>();
}

void Drag2D::switchCharacter(bool on) {
    if (ColisorPersonagem)
        ColisorPersonagem->setEnabled(on);
}

void Drag2D::onPointerDown() {
    emit quandoClicar();
    movimentacao::ParaCaminhada = true;
    switchCharacter(false);
}

void Drag2D::onPointerDrag() {
    arrastando = true;
    movimentacao::ParaCaminhada = true;
    node().setWorldPosition(movimentacao::pointerInWorld());
}

void Drag2D::onPointerUp() {
    if (std::exchange(arrastando, false))
        node().setWorldPosition(movimentacao::pointerInWorld());
    switchCharacter(true);
    start(volta());
}

void Drag2D::onTriggerStay(Collider& other) {
    if (arrastando || other.node() != CaraColisente)
        return;
    node().setPosition(posIni);
    countDrop();
    if (DestroiNaColisao)
        node().hide();
}

Routine Drag2D::volta() {
    co_await seconds(returnDelaySeconds);
    node().setPosition(posIni);
    if (!CaraColisente)
        countDrop();
}

void Drag2D::countDrop() {
    emit quandoSoltar();
    // The handler claims the current tap. If that is over already, the claim would eat the next.
    if (!pointer::wentUp())
        ControleMenu::clicado = false;
}

} // namespace varnel
