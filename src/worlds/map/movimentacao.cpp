#include "worlds/map/movimentacao.h"

#include "menu/controle_menu.h"
#include "platform/scene/camera.h"
#include "platform/ui/input.h"
#include "shared/uteis.h"
#include "worlds/map/ground.h"

namespace varnel {
namespace {

constexpr double standingDistance = 0.3;
constexpr double walkFrameSeconds = 0.05;
constexpr int standingFrame = 4;
/// A walk that gains less than this many units in so long is up against a wall, and is given up.
constexpr double leastProgress = 0.1;
constexpr double patienceSeconds = 0.4;

const ResetOnExit reset{[] {
    movimentacao::liberaMovimento = true;
    movimentacao::ParaCaminhada = false;
    movimentacao::animando = false;
}};

Image sprite() {
    return movimentacao::Personagem.child("Sprite");
}

/// The corners of the walk to a point of the world, in the world.
QList<Vec2> wayTo(Vec2 target) {
    const Node character = movimentacao::Personagem;
    const Node map = character.parent();
    const walking::Ground ground = walking::groundWithin(character, walking::areaInView(map));
    QList<Vec2> corners;
    for (const Vec2 corner : walking::route(ground, character.position(), map.toLocal(target)))
        corners << map.toWorld(corner);
    return corners;
}

bool isAt(Vec2 position, Vec2 point) {
    constexpr double sameSpot = 1e-6;
    return distance(position, point) < sameSpot;
}

} // namespace

SCENE_TYPE(movimentacao)

movimentacao::Carried::Carried() {
    ++carriers;
    liberaMovimento = false;
}

movimentacao::Carried::~Carried() {
    --carriers;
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
    animando = distance(pz, Personagem.worldPosition()) > standingDistance && !isMapCovered();
    if (isMapCovered())
        return;
    if (pointer::wentUp() && pointer::isOnWorld()) {
        if (std::exchange(ControleMenu::clicado, false))
            return;
        if (!isCarried())
            walkTo(pointerInWorld());
    }
    if (ParaCaminhada || isCarried()) {
        pz = Personagem.worldPosition();
        corners_.clear();
    } else if (pz != Personagem.worldPosition() && !pz.isNull()) {
        step();
    }
}

void movimentacao::walkTo(Vec2 target) {
    ParaCaminhada = false;
    // A tap on the origin sets no walk.
    corners_ = target.isNull() ? QList<Vec2>() : wayTo(target);
    pz = corners_.isEmpty() ? target : corners_.last();
    const Vec2 ahead = corners_.value(0, target);
    closestDistance_ = distance(Personagem.worldPosition(), ahead);
    secondsBlocked_ = 0;
    uteis::TocarSom(AudioClip::load(audioClick));
    faceTowards(ahead);
}

void movimentacao::faceTowards(Vec2 point) {
    const int facing = point.x() < Personagem.worldPosition().x() ? -1 : 1;
    Personagem.setScale({facing * normalScale.x(), normalScale.y()});
}

void movimentacao::step() {
    if (corners_.isEmpty())
        corners_ << pz;
    const Vec2 corner = corners_.first();
    const Vec2 here = Personagem.worldPosition();
    const double elapsed = gameClock().deltaTime();
    liberaMovimento = true;
    Personagem.setWorldPosition(moveTowards(here, corner, Velocidade * elapsed));

    secondsBlocked_ += elapsed;
    if (distance(here, corner) < closestDistance_ - leastProgress) {
        closestDistance_ = distance(here, corner);
        secondsBlocked_ = 0;
    }
    if (secondsBlocked_ > patienceSeconds)
        ParaCaminhada = true;
    if (corners_.size() > 1 && isAt(Personagem.worldPosition(), corner)) {
        corners_.removeFirst();
        closestDistance_ = distance(corner, corners_.first());
        secondsBlocked_ = 0;
        faceTowards(corners_.first());
    }
}

Routine movimentacao::Anima() {
    for (qsizetype frame = 0; !Animado.isEmpty();) {
        co_await seconds(walkFrameSeconds);
        sprite().setSource(Animado.value(animando ? frame : standingFrame));
        frame = animando ? (frame + 1) % Animado.size() : 0;
    }
}

} // namespace varnel
