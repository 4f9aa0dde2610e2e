#include "worlds/map/jacare.h"

#include "shared/uteis.h"
#include "worlds/map/movimentacao.h"

#include <array>

namespace varnel {
namespace {

/// By side, in the map's axes.
constexpr std::array<Vec2, 2> figureRests{{{19.23, 3.64}, {26.16, 3.59}}};
constexpr Vec2 alligatorsBack{23.2, 3.8};
constexpr double hopHeight = 1.6;

constexpr double crossingSeconds = 1;
constexpr double rideSeconds = 1.3;
constexpr double yawnSeconds = 2;
constexpr int yawnsPerHundred = 81;

// A straight line plus a parabola that is zero at both ends and highest halfway: 4 * 1.6 * 0.5 *
// 0.5 = 1.6.
Vec2 hop(Vec2 from, Vec2 to, double progress) {
    return from + (to - from) * progress + Vec2(0, 4 * hopHeight * progress * (1 - progress));
}

} // namespace

SCENE_TYPE(Jacare)

void Jacare::onStart() {
    showHead();
    moorAt(lado);
    if (anima)
        start(aparece());
}

void Jacare::moorAt(int side) {
    // Any value other than 2 means side 1.
    lado = side == 2 ? 2 : 1;
    for (int i = 0; i < int(figureRests.size()); ++i) {
        PersonasFantasma.value(i).setActive(i == lado - 1);
        PersonagensAnima.value(i).hide();
        // A ride leaves its figure on the far bank, so both return to their starting places here.
        PersonagensAnima.value(i).setPosition(figureRests[i]);
    }
    PersonaFantasma = PersonasFantasma.value(lado - 1);
    PersonagemAnima = PersonagensAnima.value(lado - 1);
    emit moored();
}

void Jacare::showHead() {
    BocaAberta.hide();
    cabeca.show();
}

Routine Jacare::aparece() {
    while (true) {
        co_await seconds(randomInt(2, 5));
        if (!pulando && randomInt(0, 100) < yawnsPerHundred) {
            PersonaFantasma.hide();
            cabeca.hide();
            BocaAberta.show();
            co_await seconds(yawnSeconds);
        }
        showHead();
        co_await seconds(randomInt(2, 4));
        PersonaFantasma.setActive(!pulando);
    }
}

void Jacare::onPointerDown() {
    if (!pulando && !movimentacao::isCarried())
        start(ride());
}

Routine Jacare::ride() {
    const movimentacao::Carried carried;
    pulando = true;
    PersonaFantasma.hide();
    mao.hide();
    movimentacao::ParaCaminhada = true;
    movimentacao::showSprite(false);
    uteis::TocarSom(AudioClip::load("Sons/Efeitos/bounce"));

    // Switched before the jump, so `landings` gives the far bank, while `PersonagemAnima` remains
    // the near bank's figure until moorAt().
    lado = lado == 1 ? 2 : 1;
    playJump(landings[lado - 1]);
    tween::position(Personagem, landings[lado - 1], crossingSeconds);
    co_await voltaP();
}

/// Two hops: onto the alligator's back, and from there to the other bank.
void Jacare::playJump(Vec2 landing) {
    const Node figure = PersonagemAnima;
    const Vec2 bank = figure.position();
    figure.show();
    // Linear time gives each hop 0.65 seconds; a value of 1.5 is halfway through the second.
    jump_ = tween::value(figure, 0, 2, rideSeconds, [=](double hops) {
                figure.setPosition(hops < 1 ? hop(bank, alligatorsBack, hops)
                                            : hop(alligatorsBack, landing, hops - 1));
            }).ease(Ease::Linear);
}

void Jacare::mudaLado() {
    start(voltaP());
}

Routine Jacare::voltaP() {
    co_await seconds(rideSeconds);
    movimentacao::showSprite(true);
    movimentacao::ParaCaminhada = true;
    // Stopped before moorAt() moves the figure, or a late tween step could displace it again.
    jump_.kill();
    pulando = false;
    moorAt(lado);
}

} // namespace varnel
