#include "app/registration/url_codigo.h"

#include "app/language.h"
#include "app/service/addresses.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "shared/izorv_tween.h"
#include "shared/randomizar.h"

namespace varnel {
namespace {

constexpr std::array<Translated, 10> numEscritos{{{"zero", "zero", "cero"},
                                                  {"um", "one", "uno"},
                                                  {"dois", "two", "dos"},
                                                  {"três", "three", "tres"},
                                                  {"quatro", "four", "cuatro"},
                                                  {"cinco", "five", "cinco"},
                                                  {"seis", "six", "seis"},
                                                  {"sete", "seven", "siete"},
                                                  {"oito", "eight", "ocho"},
                                                  {"nove", "nine", "nueve"}}};
constexpr Translated textoSelecione{"Selecione", "Select", "Seleccionar"};
constexpr Translated textoAdulto{"Adultos", "Adults", "Adultos"};

constexpr int digitsAsked = 3;
constexpr double scalingDelaySeconds = 0.2;
constexpr double lockSeconds = 0.7;
constexpr double unlockAfterClosingSeconds = 0.1;

} // namespace

SCENE_TYPE(URLCodigo)

void URLCodigo::abreTelaControlePais() {
    if (!podeFechar)
        return;
    numIdioma = languageIndex();
    txtAdultos.setText(textoAdulto.in(numIdioma));
    txtSelecione.setText(textoSelecione.in(numIdioma));
    telaControlePais.show();
    animate(TempoDeTweenAbre());
}

Routine URLCodigo::TempoDeTweenAbre() {
    podeFechar = false;
    carregaNumerosPais();
    scalePanelTo({1, 1});
    co_await seconds(animationSeconds);
    taAberta = true;
    podeFechar = true;
}

void URLCodigo::carregaNumerosPais() {
    Randomizar::randomizaNumero(combinacaoDeNumeros);
    numSorteados.clear();
    QStringList numCertos;
    for (const int digit : combinacaoDeNumeros.first(digitsAsked)) {
        numSorteados += QString::number(digit);
        numCertos += numEscritos.at(digit).in(numIdioma);
    }
    textoNumeros.setText(QString("%1, %2 e %3:").arg(numCertos[0], numCertos[1], numCertos[2]));
}

void URLCodigo::clicaNumeros(QObject* btNumero) {
    if (!podeClicar || numSorteados.isEmpty())
        return;
    const Button button = Node(btNumero);
    button.setInteractable(false);
    numDigitados += button.name().right(1);
    if (numDigitados == numSorteados)
        finaliza();
    else if (numDigitados.size() == digitsAsked)
        refuseAnswer();
}

void URLCodigo::refuseAnswer() {
    if (auto* errorSound = node().component<AudioSource>())
        errorSound->play();
    podeClicar = false;
    numDigitados.clear();
    start(TempoSomeBts(lockSeconds));
}

Routine URLCodigo::TempoSomeBts(double tempo) {
    co_await seconds(tempo);
    for (const Button& button : std::as_const(botoes))
        button.setInteractable(true);
    podeClicar = true;
}

void URLCodigo::finaliza() {
    forgetQuestion();
    animate(TempoDeTweenFecha());
}

Routine URLCodigo::TempoDeTweenFecha() {
    podeFechar = false;
    scalePanelTo({0, 0});
    co_await seconds(animationSeconds);
    hideOverlay();
}

void URLCodigo::finaliza2() {
    forgetQuestion();
    animation_.stop();
    tween::killAll(painelCodigo);
    painelCodigo.setScale({0, 0});
    hideOverlay();
}

void URLCodigo::forgetQuestion() {
    numSorteados.clear();
    numDigitados.clear();
    textoNumeros.setText({});
    start(TempoSomeBts(unlockAfterClosingSeconds));
}

void URLCodigo::hideOverlay() {
    podeFechar = true;
    taAberta = false;
    telaControlePais.hide();
}

/// An animation that went on beside its successor would mark a closed gate open, or hide an
/// unanswered one.
void URLCodigo::animate(Routine animation) {
    animation_.stop();
    animation_ = start(std::move(animation));
}

void URLCodigo::scalePanelTo(Vec2 scale) const {
    if (auto* launcher = Node::find("controle").component<IZorvTween>())
        launcher->IniciarTweenEscala(painelCodigo, animationSeconds, scalingDelaySeconds, scale,
                                     Ease::Linear);
}

void URLCodigo::abreLink() {
    device::openInBrowser(addresses::portal());
}

} // namespace varnel
