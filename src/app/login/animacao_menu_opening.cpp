#include "app/login/animacao_menu.h"

#include "platform/device/device.h"

namespace varnel {
namespace {

constexpr double openingSeconds = 5;
constexpr double departureSeconds = 4.1; // When everything begins to fly off.
constexpr double partingSeconds = 2;
constexpr double flyOffSeconds = 0.2;
constexpr double flyOffFactor = 100;

constexpr double driftPixelsPerFrame = 2;
constexpr double driftLeftEdge = -900;
constexpr double driftRightEdge = 1000;
constexpr double bobSeconds = 1;

constexpr double centreX = -0.25;
constexpr Vec2 fullSize{1, 1};

/// An iPhone reports a smaller screen until its own resolution is set once more.
void reapplyResolution() {
    const QStringList words = device::resolutionText().split(' ');
    device::setResolution(words.value(0).toInt(), words.value(2).toInt());
    device::enterFullScreen();
}

} // namespace

void AnimacaoMenu::onCreate() {
    device::enterFullScreen();
    if (device::kind() == device::Kind::IPhone)
        reapplyResolution();
    NuvensAnimadas = Node::findAll([](const Node& node) { return node.name().contains("nuvem"); });
    start(playOpening());
}

Routine AnimacaoMenu::playOpening() {
    launchArrivals();
    launchDepartures();
    co_await seconds(openingSeconds);
    IniciarAnimacao = true;
    PnlAbertura.hide();
    TelaLogin();
}

// The two lists below are the opening's timetable: node, duration, delay, target.

void AnimacaoMenu::launchArrivals() {
    using enum Ease;
    auto& launcher = *IZorvTween;
    launcher.IniciarTweenPosition(fundoNuvem, 2.1, 0, {centreX, -250}, Linear);
    moverNuvemInicial("direita", false);
    moverNuvemInicial("esquerda", false);
    launcher.IniciarTweenEscala(PnlBalao, 0.7, 0.2, fullSize, Linear);
    launcher.IniciarTweenEscala(PnlBalao2, 0.2, 0.7, fullSize, EaseInBack);
    launcher.IniciarTweenEscala(PnlBalao3, 0.2, 0.85, fullSize, EaseInBack);
    launcher.IniciarTweenAlpha(TxtVarnel, 0.2, 1, 1, false, 0, false, false);
    launcher.IniciarTweenEscala(TxtTrilo, 2, 1, fullSize, EaseOutElastic);
    launcher.IniciarTweenEscala(PnlBalaoPrincipal, 0.5, 1.5, fullSize, Linear);
    launcher.IniciarTweenPosition(PnlBalaoPrincipal, 0.5, 1.5, {0, 0}, Linear);
    launcher.IniciarTweenAlpha(LoadBorda, 0.15, 2.1, 1, false, 0, false, false);
    tween::property(LoadBarra, "fillAmount", 1, 2).delay(2);
}

void AnimacaoMenu::launchDepartures() {
    auto& launcher = *IZorvTween;
    launcher.IniciarTweenAlpha(LoadBorda, 0.2, departureSeconds, 0, true, 0, true, false);
    launcher.IniciarTweenPosition(fundoNuvem, 0.5, departureSeconds, {centreX, 580}, Ease::Linear);
    moverNuvemInicial("direita", true);
    moverNuvemInicial("esquerda", true);
    launcher.IniciarTweenEscala(PnlBalaoPrincipal, 0.5, 4.3, {0, 0}, Ease::EaseInOutBack);
}

void AnimacaoMenu::moverNuvemInicial(const QString& posicaoPainelNuvem, bool sumirDaTela) {
    const bool isRight = posicaoPainelNuvem == "direita";
    for (const Node& cloud : std::as_const(isRight ? NuvensDireita : NuvensEsquerda)) {
        const Vec2 at = cloud.worldPosition();
        const Vec2 parted{(isRight ? 0.5 : -0.08) * at.x(), 1.2 * at.y()};
        if (sumirDaTela)
            IZorvTween->IniciarTweenPosition(cloud, flyOffSeconds, departureSeconds,
                                             at * flyOffFactor, Ease::Linear);
        else
            IZorvTween->IniciarTweenPosition(cloud, partingSeconds, 0, parted, Ease::Linear);
    }
}

void AnimacaoMenu::onUpdate() {
    if (!IniciarAnimacao)
        return;
    driftClouds();
    if (podeAnimarChao)
        start(bobGround());
}

void AnimacaoMenu::driftClouds() {
    for (const Node& cloud : std::as_const(NuvensAnimadas)) {
        const Vec2 at = cloud.position();
        const double x = at.x() < driftLeftEdge ? driftRightEdge : at.x();
        cloud.setPosition({x - driftPixelsPerFrame, at.y()});
    }
}

Routine AnimacaoMenu::bobGround() {
    const auto moveTo = [this](const Node& strip, double y) {
        IZorvTween->IniciarTweenPosition(strip, bobSeconds, 0, {centreX, y}, Ease::Linear);
    };
    podeAnimarChao = false;
    moveTo(chao2, -951.5);
    moveTo(chao1, -940.5);
    co_await seconds(bobSeconds);
    moveTo(chao2, -891.5);
    moveTo(chao1, -956);
    co_await seconds(bobSeconds);
    podeAnimarChao = true;
}

} // namespace varnel
