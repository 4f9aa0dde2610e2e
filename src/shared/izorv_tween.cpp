/*
 * Starts tweens on behalf of a screen. Each call makes a fresh record, fills in the part for its
 * kind of tween and launches the matching routine of that record. Since the member holds just the
 * latest record, the launched routine carries its own share of ownership, which lets several
 * tweens overlap.
 */
#include "shared/izorv_tween.h"

namespace varnel {
namespace {

template <class Value>
void aim(ZorvTween::Record<Value>& record, double tempo, double espera, Value destino,
         Ease tipo = Ease::Linear) {
    // Assigns the whole record, so fields not named here return to their defaults. Extra settings
    // such as doEstadoAtual must therefore be set after this call.
    record = {.destino = destino, .tempo = tempo, .espera = espera, .tipo = tipo};
}

// Taking the pointer by value stores it in the coroutine's frame. The inner routine belongs to the
// record, which would otherwise be destroyed as soon as the next call replaces zorvTween.
Routine keepingAlive([[maybe_unused]] std::shared_ptr<ZorvTween> record, Routine routine) {
    co_await routine;
}

} // namespace

SCENE_TYPE(IZorvTween)

ZorvTween& IZorvTween::newRecord(const Node& go) {
    zorvTween = std::make_shared<ZorvTween>();
    zorvTween->go = go;
    return *zorvTween;
}

void IZorvTween::launch(Routine routine) {
    // Shares whatever record is current, so it must follow newRecord() within the same call.
    start(keepingAlive(zorvTween, std::move(routine)));
}

void IZorvTween::IniciarTweenEscala(const Node& go, double tempo, double espera, Vec2 destino,
                                    Ease tipo) {
    ZorvTween& record = newRecord(go);
    aim(record.escala, tempo, espera, destino, tipo);
    launch(record.fun_escala());
}

void IZorvTween::IniciarTweenPosition(const Node& go, double tempo, double espera, Vec2 destino,
                                      Ease tipo) {
    ZorvTween& record = newRecord(go);
    aim<Vec2>(record.posicao, tempo, espera, destino, tipo);
    launch(record.fun_posicao());
}

void IZorvTween::IniciarTweenRotacao(const Node& go, double tempo, double espera, double destino,
                                     Ease tipo) {
    ZorvTween& record = newRecord(go);
    aim(record.rotacao, tempo, espera, destino, tipo);
    launch(record.fun_rotacao());
}

void IZorvTween::IniciarTweenAlpha(const Node& go, double tempo, double espera, double destino,
                                   bool doEstadoAtual, double valorInicio, bool ocultarObj,
                                   bool ehRawImage) {
    ZorvTween& record = newRecord(go);
    aim<double>(record.varAlpha, tempo, espera, destino);
    // These are set before fun_alpha() is called, so the routine finds them in place. The easing
    // stays Linear, the default of aim().
    record.varAlpha.doEstadoAtual = doEstadoAtual;
    record.varAlpha.inicio = valorInicio;
    record.varAlpha.imagemRaw = ehRawImage;
    launch(record.fun_alpha(ocultarObj));
}

void IZorvTween::IniciarTweenFill(const Node& go, double tempo, double espera, double destino) {
    ZorvTween& record = newRecord(go);
    aim(record.preencherFill, tempo, espera, destino);
    record.preencherFill.doEstadoAtual = false;
    launch(record.fun_fill());
}

} // namespace varnel
