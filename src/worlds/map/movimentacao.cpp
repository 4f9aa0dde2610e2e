/*
 * Moves the character in a straight line to the last tapped point. onUpdate takes the tap, walkTo
 * sets the target pz, and step covers a little of the way each frame until the character arrives,
 * is told to stop or gains no ground. Other code steers it through the static flags and Carried.
 * Anima runs beside this as a routine and picks the drawing by animando.
 */
#include "worlds/map/movimentacao.h"

#include "menu/controle_menu.h"
#include "platform/scene/camera.h"
#include "platform/ui/input.h"
#include "shared/uteis.h"

namespace varnel {
namespace {

constexpr double standingDistance = 0.3;
constexpr double walkFrameSeconds = 0.05;
constexpr int standingFrame = 4;
/// A walk that gains less than this many units in so long is up against a wall, and is given up.
constexpr double leastProgress = 0.1;
constexpr double patienceSeconds = 0.4;

// Static members outlive any one component, so these go back to the values that they are declared
// with.
const ResetOnExit reset{[] {
    movimentacao::liberaMovimento = true;
    movimentacao::ParaCaminhada = false;
    movimentacao::animando = false;
}};

Image sprite() {
    return movimentacao::Personagem.child("Sprite");
}

} // namespace

SCENE_TYPE(movimentacao)

movimentacao::Carried::Carried() {
    // A count and not a flag, so that when two carriers overlap the character is held until the
    // last is gone.
    ++carriers;
    liberaMovimento = false;
}

movimentacao::Carried::~Carried() {
    --carriers;
    // Keeps pz on the character until the next tap. Otherwise a move made since the last update
    // would leave pz behind, and the character would walk back to it.
    ParaCaminhada = true;
}

bool movimentacao::isMapCovered() {
    return ControleMenu::inMenu || scenes::count() > 1;
}

void movimentacao::showSprite(bool shown) {
    sprite().setActive(shown);
}

Vec2 movimentacao::pointerInWorld() {
    const auto* camera = find<Camera>();
    return camera ? camera->screenToWorld(pointer::position()) : Vec2();
}

void movimentacao::onStart() {
    Personagem = GO_Personagem;
    pz = Personagem.worldPosition();
    start(Anima());
}

void movimentacao::onUpdate() {
    // Set before the return below, so that the walk cycle stops as well when the map is covered.
    animando = distance(pz, Personagem.worldPosition()) > standingDistance && !isMapCovered();
    if (isMapCovered())
        return;
    if (pointer::wentUp() && pointer::isOnWorld()) {
        // A set clicado uses up this one tap, and a walk under way pauses for this frame.
        if (std::exchange(ControleMenu::clicado, false))
            return;
        if (!isCarried())
            walkTo(pointerInWorld());
    }
    if (ParaCaminhada || isCarried())
        pz = Personagem.worldPosition();
    else if (pz != Personagem.worldPosition() && !pz.isNull())
        step();
}

void movimentacao::walkTo(Vec2 target) {
    const Vec2 here = Personagem.worldPosition();
    ParaCaminhada = false;
    pz = target;
    closestDistance_ = distance(here, target);
    secondsBlocked_ = 0;
    uteis::TocarSom(AudioClip::load(audioClick));
    const int facing = target.x() < here.x() ? -1 : 1;
    Personagem.setScale({facing * normalScale.x(), normalScale.y()});
}

void movimentacao::step() {
    const Vec2 here = Personagem.worldPosition();
    const double elapsed = gameClock().deltaTime();
    liberaMovimento = true;
    Personagem.setWorldPosition(moveTowards(here, pz, Velocidade * elapsed));

    secondsBlocked_ += elapsed;
    // Progress is measured from the closest point so far, so sliding back and forth along a wall
    // does not count. At 1 unit per second a free walk gains 0.1 in about 0.1 seconds; below 0.25
    // units per second even a free walk would be given up.
    if (distance(here, pz) < closestDistance_ - leastProgress) {
        closestDistance_ = distance(here, pz);
        secondsBlocked_ = 0;
    }
    if (secondsBlocked_ > patienceSeconds)
        ParaCaminhada = true;
}

Routine movimentacao::Anima() {
    // Without drawings the routine ends at once, which also keeps the remainder below from
    // dividing by zero. Standing holds the frame at 0, so each walk begins with the first drawing.
    for (qsizetype frame = 0; !Animado.isEmpty();) {
        co_await seconds(walkFrameSeconds);
        sprite().setSource(Animado.value(animando ? frame : standingFrame));
        frame = animando ? (frame + 1) % Animado.size() : 0;
    }
}

} // namespace varnel
