/*
 * Turns whatever the character touches into its effect on the map: a scroll to the next screen, a
 * swing over the gorge, a stop, the ending or a restart. contactWith() sorts the touched node by
 * name or tag, and touch() starts the matching reaction, but only while movement is allowed.
 * Effects that take time run as routines, each holding a `movimentacao::Carried` until it ends.
 * `posAtual` and `paraTirar` must be set before moveCenario() starts, since it reads its
 * destination from them.
 */
#include "worlds/map/detecta_colisao.h"

#include "platform/video/movie.h"
#include "progress/keys.h"
#include "shared/bloquear_click.h"
#include "shared/izorv_tween.h"
#include "shared/uteis.h"
#include "worlds/map/controle.h"
#include "worlds/map/movimentacao.h"
#include "worlds/map/rules/children_book.h"

namespace varnel {
namespace {

constexpr double scrollSeconds = 1;

constexpr double vanishSeconds = 0.5;
constexpr Vec2 fallOffset{0, -6};
constexpr double swallowDelaySeconds = 0.5;
// The swallow ends 0.5 + 0.8 = 1.3 seconds after contact, and the scale is restored after 1 + 1 =
// 2 seconds. Keep that order, or the tween would shrink the restarted character.
constexpr double swallowSeconds = 0.8;
constexpr double alligatorSeconds = 1;
constexpr double restartDelaySeconds = 1;

// In the map's axes.
constexpr double gorgeX = 15;
constexpr double swingSeconds = 1;
constexpr double afterSwingSeconds = 0.15;
constexpr int swingStep = 2;

Controle* controle() {
    return Node::find("Controle").component<Controle>();
}

} // namespace

SCENE_TYPE(DetectaColisao)

void DetectaColisao::onStart() {
    bloquearClick = Node::find("controleBase").component<BloquearClick>();
    if (bloquearClick)
        bloquearClick->LoadLista();
}

// The first match wins, so a node with "Limite" in its name is a border even if its tag is
// "obstaculo".
DetectaColisao::Contact DetectaColisao::contactWith(const Node& other) {
    const QString name = other.name();
    if (name.contains("pedraCai"))
        return Contact::rock;
    if (name.contains("Jacare"))
        return Contact::alligator;
    if (name.contains("Limite"))
        return Contact::border;
    if (other.tag() == "fim")
        return Contact::end;
    if (name == "Queda")
        return Contact::fall;
    if (name == "FalsoBalanco")
        return Contact::swing;
    if (other.tag() == "obstaculo")
        return Contact::obstacle;
    return Contact::none;
}

void DetectaColisao::touch(const Node& other) {
    if (!movimentacao::liberaMovimento)
        return;
    switch (contactWith(other)) {
    case Contact::rock:
        tween::scale(node(), {0, 0}, vanishSeconds);
        start(reinicia());
        break;
    case Contact::alligator: meetAlligator(); break;
    case Contact::border: crossBorder(other); break;
    case Contact::end: reachEnd(); break;
    case Contact::fall:
        tween::position(node(), node().position() + fallOffset, vanishSeconds);
        start(reinicia());
        break;
    case Contact::swing: swing(other); break;
    case Contact::obstacle: movimentacao::ParaCaminhada = true; break;
    case Contact::none: break;
    }
}

void DetectaColisao::crossBorder(const Node& border) {
    // The number after the first underscore decides the direction. Touching "Limite_3" on screen 2
    // goes forward to 3; touching it on screen 3 goes back to 2. Any number other than the next
    // screen's counts as back.
    const bool isForward = border.name().section('_', 1, 1).toInt() == posAtual + 1;
    posAtual += isForward ? 1 : -1;
    paraTirar = isForward ? 0 : 1;
    // Stays hidden until moveCenario() has finished the scroll and shows it again.
    border.hide();
    start(moveCenario(border));
}

void DetectaColisao::enterScreen(int screen) {
    posAtual = screen;
    paraTirar = 0;
    start(moveCenario({}));
}

Routine DetectaColisao::moveCenario(Node border) {
    const movimentacao::Carried carried;
    // Going back to screen 2 reads entry 2 * 2 + 1 = 5. A missing entry converts to (0, 0).
    const Vec2 arrival = PosicoesParaPersonagem.value(2 * posAtual + paraTirar).toPointF();
    emit screenChanged();
    setSide(arrival.x() > gorgeX ? 2 : 1);
    tween::position(node(), arrival, scrollSeconds);
    tween::worldPosition(MapaParaMover, Posicoes.value(posAtual).toPointF(), scrollSeconds);
    co_await seconds(scrollSeconds);
    if (border)
        border.show();
}

void DetectaColisao::reachEnd() {
    const QString seenKey = progress::bookAndPupilKey("viuAnimacao");
    // Only the stored value "nao" plays the movie; "sim" replaces it at once, so later arrivals
    // just stop the walk and show `Fim`.
    if (prefs::getString(seenKey) == "nao") {
        start(playMovie(children::closingMovie));
        prefs::setString(seenKey, "sim");
    }
    movimentacao::ParaCaminhada = true;
    Fim.show();
}

void DetectaColisao::setSide(int side) {
    Lado = side;
    emit sideChanged();
}

void DetectaColisao::swing(const Node& balanco) {
    // Must be read before the character is moved below, as the mirroring, the landing place and
    // the new side all depend on it.
    const bool goesRight = node().position().x() <= gorgeX;
    if (scriptMovimenta)
        scriptMovimenta->setEnabled(false);
    if (bloquearClick)
        bloquearClick->BloquearClicks(MapaParaMover);
    movimentacao::showSprite(false);
    balanco.setScale({goesRight ? 1.0 : -1.0, 1});
    balanco.child("Sprite").show();
    uteis::TocarSom(AudioClip::load("Sons/Efeitos/whoosh"));
    // The character is set down on the far bank at once with its sprite hidden, while the swing's
    // own sprite shows the crossing. voltaCara() swaps the two back.
    node().setPosition(goesRight ? rightOfGorge : leftOfGorge);
    setSide(goesRight ? 2 : 1);
    start(voltaCara(balanco));
}

Routine DetectaColisao::voltaCara(Node balanco) {
    const movimentacao::Carried carried;
    co_await seconds(swingSeconds);
    movimentacao::showSprite(true);
    balanco.child("Sprite").hide();
    // Swinging back to the first bank, as a child does to play the signs there, undoes no event.
    if (Controle* events = controle(); events && events->parou < swingStep)
        events->reachStep(swingStep);
    co_await seconds(afterSwingSeconds);
    // Gives back the movement and clicks that swing() took away, 1 + 0.15 seconds after the start.
    if (scriptMovimenta)
        scriptMovimenta->setEnabled(true);
    if (bloquearClick)
        bloquearClick->DesbloquearClicks();
}

void DetectaColisao::meetAlligator() {
    if (auto* tweens = Node::find("controleBase").component<IZorvTween>())
        tweens->IniciarTweenEscala(node(), swallowSeconds, swallowDelaySeconds, {0, 0},
                                   Ease::EaseInBack);
    uteis::TocarSom(AudioClip::load("Sons/Efeitos/splash"));
    start(aguardarTempoParaReiniciar(alligatorSeconds));
}

Routine DetectaColisao::aguardarTempoParaReiniciar(double delay) {
    // Spans both this wait and the whole of reinicia(), which holds another of its own.
    const movimentacao::Carried carried;
    co_await seconds(delay);
    co_await reinicia();
}

Routine DetectaColisao::reinicia() {
    const movimentacao::Carried carried;
    uteis::TocarSom(AudioClip::load(somNAO));
    co_await seconds(restartDelaySeconds);
    if (Controle* events = controle())
        events->ReiniciarMorte(0);
    // The rock and the alligator shrink the character to nothing, so its size must be put back,
    // after ReiniciarMorte() has been called.
    node().setScale(movimentacao::normalScale);
}

} // namespace varnel
