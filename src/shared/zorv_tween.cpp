/*
 * Fills animation records from maps and plays them as routines on one node. playActiveRecords
 * starts a routine for each active record of scale, position, rotation and alpha; they run side by
 * side, each with its own delay. These routines set a start value if asked to, wait, and then
 * start a tween that runs on by itself, so code that must follow the tween waits out tempo as
 * well.
 */
#include "shared/zorv_tween.h"

#include "platform/physics/collider.h"

namespace varnel {
namespace {

/// A fill waits its step size divided by this, in seconds, before each step.
constexpr double fillStepsPerSecond = 100;

template <class Value>
void read(ZorvTween::Record<Value>& record, const QVariantMap& fields) {
    // The record is replaced whole, so a key that is absent falls back to a default instead of
    // keeping its earlier value.
    record = {.ativo = fields["ativo"].toBool(),
              .doEstadoAtual = fields.value("doEstadoAtual", true).toBool(),
              .inicio = fields["inicio"].value<Value>(),
              .destino = fields["destino"].value<Value>(),
              .tempo = fields["tempo"].toDouble(),
              .espera = fields["espera"].toDouble(),
              .tipo = easeNamed(fields["tipo"].toString())};
}

} // namespace

SCENE_TYPE(ZorvTween)

void ZorvTween::playActiveRecords() {
    if (!go)
        go = node();
    if (escala.ativo)
        start(fun_escala());
    if (posicao.ativo)
        start(fun_posicao());
    if (rotacao.ativo)
        start(fun_rotacao());
    if (varAlpha.ativo)
        start(fun_alpha(false));
}

Routine ZorvTween::fun_escala() {
    if (!escala.doEstadoAtual)
        go.setScale(escala.inicio);
    co_await seconds(escala.espera);
    tween::scale(go, escala.destino, escala.tempo).ease(escala.tipo);
}

Routine ZorvTween::fun_rotacao() {
    if (!rotacao.doEstadoAtual)
        go.setRotation(rotacao.inicio - go.parent().worldRotation());
    co_await seconds(rotacao.espera);
    // The record holds a world angle and the tween takes a local one: a destino of 90 under a
    // parent turned by 30 becomes 60. The parent is read after the delay, so a turn made meanwhile
    // counts.
    tween::rotation(go, rotacao.destino - go.parent().worldRotation(), rotacao.tempo)
        .ease(rotacao.tipo);
}

Routine ZorvTween::fun_posicao() {
    while (true) {
        switchPolygonCollider(true);
        if (!posicao.doEstadoAtual)
            go.setPosition(posicao.inicio);
        co_await seconds(posicao.espera);
        tween::position(go, posicao.destino, posicao.tempo).ease(posicao.tipo);
        if (!posicao.eRect)
            co_await seconds(posicao.tempo);
        // Loop is read after each run, so clearing it lets the current run finish.
        if (!Loop)
            co_return;
        switchPolygonCollider(false);
    }
}

void ZorvTween::switchPolygonCollider(bool on) {
    if (!PolygonColliderOff)
        return;
    // The colliders are those of the component's own node, even if go names another.
    for (Collider* collider : node().components<Collider>())
        if (collider->inherits("varnel::PolygonCollider"))
            collider->setEnabled(on);
}

Routine ZorvTween::fun_alpha(bool ocultarObj) {
    if (!varAlpha.doEstadoAtual)
        go.setAlpha(varAlpha.inicio);
    co_await seconds(varAlpha.espera);
    go.show();
    // The fade runs only when the image's kind agrees with imagemRaw; the node is shown either
    // way.
    if (Image(go).isRaw() == varAlpha.imagemRaw)
        tween::crossFade(go, varAlpha.destino, varAlpha.tempo);
    if (ocultarObj) {
        co_await seconds(varAlpha.tempo);
        go.hide();
    }
}

Routine ZorvTween::fun_fill() {
    const Image image = go;
    const double step = preencherFill.tempo;
    if (!preencherFill.doEstadoAtual)
        image.setFillAmount(preencherFill.inicio);
    co_await seconds(preencherFill.espera);
    // A step of 0.25 gives four rounds, each after 0.0025 seconds. Testing step first matters:
    // with 0 the quotient would be infinite and the loop endless.
    for (int i = 0; step > 0 && i < 1 / static_cast<float>(step); ++i) {
        co_await seconds(step / fillStepsPerSecond);
        image.setFillAmount(image.fillAmount() + step);
    }
}

void ZorvTween::readEscala(const QVariantMap& fields) {
    read(escala, fields);
}

void ZorvTween::readPosicao(const QVariantMap& fields) {
    read(posicao, fields);
    posicao.eRect = fields["eRect"].toBool();
}

void ZorvTween::readRotacao(const QVariantMap& fields) {
    read(rotacao, fields);
}

void ZorvTween::readVarAlpha(const QVariantMap& fields) {
    read(varAlpha, fields);
    varAlpha.imagemRaw = fields["imagemRaw"].toBool();
}

void ZorvTween::readPreencherFill(const QVariantMap& fields) {
    read(preencherFill, fields);
}

} // namespace varnel
