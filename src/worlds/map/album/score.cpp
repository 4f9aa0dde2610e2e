/*
 * Fills a reward album and leads a new reward through its presentation. onStart() takes the number
 * stored for the album, and ConfereImagens() shows the earned rewards and enlarges the new one. A
 * tap lets it fly to its place while a voice plays, and it is marked earned once the voice's
 * length has passed.
 */
#include "worlds/map/album/score.h"

#include "app/language.h"
#include "platform/audio/audio_source.h"
#include "shared/izorv_tween.h"
#include "shared/uteis.h"
#include "worlds/map/library.h"

namespace varnel {
namespace {
constexpr Vec2 presentedScale{1.7, 1.7};
constexpr double flightSeconds = 1;
constexpr int takesPerReward = 2;
} // namespace

SCENE_TYPE(Score)
SCENE_TYPE(Score2)
SCENE_TYPE(Score3)

QString Album::title() const {
    // Languages past the third use the last title, and negative indexes the first.
    return children::book(names_.book).albumTitle[std::clamp(languageIndex(), 0, 2)];
}

QVariantList Album::rewards() const {
    QVariantList rewards;
    for (const children::Reward& reward : children::book(names_.book).rewards)
        rewards << QVariantMap{{"name", reward.name}, {"picture", reward.picture}};
    return rewards;
}

void Album::onStart() {
    ListaImagens = sheet.children();
    IniciarCena(prefs::getInt(names_.newRewardKey));
}

void Album::IniciarCena(int cenaAtual) {
    // An untapped reward goes back to its place first; while isPresenting_ is set,
    // ConfereImagens() presents nothing new.
    if (isPresenting_) {
        objASerClicado.setPosition(posicaoNormal);
        objASerClicado.setScale({1, 1});
        setPresenting(false);
    }
    CenaAtual = cenaAtual;
    ConfereImagens();
    tweens_ = Node::find("controleScore").component<IZorvTween>();
}

void Album::ConfereImagens() {
    // number++ runs for each reward, as it stands left of the ||. The second test keeps the
    // presented reward visible although it isn't marked earned yet.
    for (int number = 1; const Node& reward : std::as_const(ListaImagens))
        reward.setActive(children::isEarned(names_, number++) || reward == objASerClicado);
    // Number 0 looks up index -1, which gives an empty node, so nothing is presented.
    if (const Node reward = ListaImagens.value(CenaAtual - 1); reward && !isPresenting_)
        present(reward);
}

void Album::present(const Button& reward) {
    objASerClicado = reward;
    posicaoNormal = reward.position();
    reward.show();
    reward.setWorldPosition(PosicaoReferencia.worldPosition());
    reward.setScale(presentedScale);
    setPresenting(true);
    uteis::TocarSom(AudioClip::load("Sons/Efeitos/reward"));
}

void Album::setPresenting(bool isPresenting) {
    isPresenting_ = isPresenting;
    objASerClicado.setInteractable(isPresenting);
    emit presentingChanged();
}

void Album::ClicouImg() {
    if (isPresenting_ && tweens_)
        start(guardarObjeto());
}

Routine Album::guardarObjeto() {
    pnlEspera.show();
    // Turns the button off, so a second tap can't start another flight.
    setPresenting(false);
    objASerClicado.bringToFront();
    tweens_->IniciarTweenPosition(objASerClicado, flightSeconds, 0, posicaoNormal, Ease::Linear);
    tweens_->IniciarTweenEscala(objASerClicado, flightSeconds, 0, {1, 1}, Ease::Linear);

    const AudioClip voice = AudioClip::load(names_.clip(CenaAtual, randomInt(0, takesPerReward)));
    logDebug(QString("Reward %1: %2").arg(CenaAtual).arg(voice.name()));
    audioSource->playOneShot(voice);
    co_await seconds(voice.length());
    children::markEarned(names_, CenaAtual);
    pnlEspera.hide();
}

void Album::btnVoltar() {
    children::closeOpenScene();
}

} // namespace varnel
