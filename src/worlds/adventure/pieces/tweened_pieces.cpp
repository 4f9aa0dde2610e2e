/*
 * Moves the pieces of a stage with tweens built from the values a scene sets. A piece's onEnable
 * makes a bare tween towards a rotation or a position, and its record's runOnce or runLooped then
 * adds the delay, the ease and the loops. The platform has no record and starts its endless tween
 * in onStart.
 */
#include "worlds/adventure/pieces/tweened_pieces.h"

namespace varnel {

namespace {

constexpr double pendulumSwingDegrees = 110;
constexpr double plankTiltDegrees = 90;
constexpr double platformTravel = 8; // world units

} // namespace

SCENE_TYPE(RotationRecord)
SCENE_TYPE(PositionRecord)
SCENE_TYPE(MovimentoRodas)
SCENE_TYPE(Martelo)
SCENE_TYPE(Pendulo)
SCENE_TYPE(Prancha)
SCENE_TYPE(Pistao)
SCENE_TYPE(plataformaMovimento)

Tween TweenRecord::runOnce(const Tween& tween) const {
    return tween.delay(espera).ease(easeNamed(tipo));
}

Tween TweenRecord::runLooped(const Tween& tween) const {
    // Turning back needs both values: with `yoyo` false, a loopType of "Yoyo" still restarts.
    const bool goesBack = yoyo && loopType == "Yoyo";
    return runOnce(tween).loops(numLoop, goesBack ? Tween::Loop::Yoyo : Tween::Loop::Restart);
}

Tween TurningPiece::turnBy(double degrees) const {
    // The target is relative to the rotation at the time of the call, so a jump to `inicio` must
    // come before it.
    return tween::rotation(moved(), moved().rotation() + degrees, rotacao.tempo);
}

void MovimentoRodas::onEnable() {
    if (rotacao.ativo)
        rotacao.runLooped(turnBy(rotacao.destino));
}

void Pendulo::onCreate() {
    // Until it is enabled, it rests where its swing starts.
    if (rotacao.ativo && !rotacao.doEstadoAtual)
        moved().setRotation(rotacao.inicio);
}

void Pendulo::onEnable() {
    if (!rotacao.ativo)
        return;
    if (!rotacao.doEstadoAtual)
        moved().setRotation(rotacao.inicio);
    rotacao.runLooped(turnBy(pendulumSwingDegrees));
}

void Prancha::onEnable() {
    if (rotacao.ativo)
        tilt(plankTiltDegrees);
}

void Prancha::tilt(double degrees) {
    // Each tilt starts the next with the opposite sign, 90 and then -90, and runOnce puts `espera`
    // before each. The callback may outlive the plank, hence the QPointer.
    rotacao.runOnce(turnBy(degrees)).onComplete([plank = QPointer(this), degrees] {
        if (plank)
            plank->tilt(-degrees);
    });
}

void Pistao::onEnable() {
    if (!posicao.ativo)
        return;
    if (!posicao.doEstadoAtual)
        moved().setPosition(posicao.inicio);
    const Tween stroke = tween::position(moved(), posicao.destino, posicao.tempo);
    // An interface piece without `yoyo` makes a single stroke whatever numLoop says.
    posicao.eRect && !posicao.yoyo ? posicao.runOnce(stroke) : posicao.runLooped(stroke);
}

void plataformaMovimento::onCreate() {
    highest_ = node().worldPosition();
}

void plataformaMovimento::onStart() {
    // Measured from the height kept in onCreate: a platform created at height 5 sinks to -3 and
    // comes back.
    tween::position(node(), highest_ - Vec2(0, platformTravel), tempo)
        .delay(delay)
        .ease(easeNamed(Ease))
        .loops(Tween::endless, Tween::Loop::Yoyo);
}

} // namespace varnel
