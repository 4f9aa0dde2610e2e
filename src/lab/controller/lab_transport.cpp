// The button lock, the time bar, and stopping and pausing.

#include "lab/lab.h"

#include "platform/audio/microphone.h"
#include "platform/platform.h"

namespace varnel {
namespace {

/// The record buttons of the lesson layouts say so.
bool needsMicrophone(const Button& button) {
    return button.get("needsMicrophone").toBool();
}

} // namespace

void Lab::setAudioButtonsInteractable(bool interactable) {
    audioButtonsFree = interactable;
    for (const Node& button : Node::findTagged("botoesAudio"))
        showButtonState(button, interactable);
}

/// A button that records stays off while there is no microphone, whatever the lock says.
void Lab::showButtonState(const Button& button, bool isFree) {
    const bool records = needsMicrophone(button);
    if (records)
        button.set("hasMicrophone", micConnected);
    button.setInteractable(isFree && (micConnected || !records));
}

/// A new item's buttons are free until the next lock.
void Lab::fitToMicrophone(const Button& button) {
    if (!needsMicrophone(button))
        return;
    button.set("hasMicrophone", micConnected);
    if (!micConnected)
        button.setInteractable(false);
}

void Lab::desativaBotoesDeAudio() {
    ++locksTaken;
    setAudioButtonsInteractable(false);
}

/// An unlock is never cancelled, so one left over from a sound that was stopped may fall into the
/// next recording. It frees only the lock it was scheduled under.
Routine Lab::ativaBotoesDeAudio(double tempo) {
    const int ownLock = locksTaken;
    co_await seconds(tempo);
    btPause.setInteractable(false);
    if (ownLock == locksTaken && !tocandoAudioEmSequencia)
        setAudioButtonsInteractable(true);
}

void Lab::unlockAfter(double seconds) {
    instance->start(ativaBotoesDeAudio(seconds));
}

void Lab::showBar(Audio audio, const QString& name) {
    BarrasAudio.set("recording", audio == Audio::Recording);
    BarrasAudio.set("ownVoice", audio == Audio::OwnVoice);
    BarrasAudio.show();
    if (atualAtividadeCarregada)
        atualAtividadeCarregada.set("currentAudio", name);
    coroutineContaTempoAudio.stop();
    coroutineContaTempoAudio = instance->start(contaTempoAudio());
}

void Lab::hideBar() {
    coroutineContaTempoAudio.stop();
    moverBarra.kill();
    barraAudioTempo.setFillAmount(0);
    BarrasAudio.hide();
    if (atualAtividadeCarregada)
        atualAtividadeCarregada.set("currentAudio", QString());
}

Routine Lab::contaTempoAudio() {
    moverBarra.kill();
    barraAudioTempo.setFillAmount(0);
    moverBarra =
        tween::property(barraAudioTempo, "fillAmount", 1, tempoMaxGrava).ease(Ease::Linear);
    co_await seconds(tempoMaxGrava);
    PararAudioGravado();
}

void Lab::PararAudio() {
    if (estaGravando)
        return PararAudioGravado();
    unpause();
    audioSource->stop();
    hideBar();
    unlockAfter(0);
}

void Lab::PararAudioGravado() {
    unpause();
    hideBar();
    const Pcm heard = microphone().stop();
    if (std::exchange(estaGravando, false))
        saveAndSend(heard);
    if (!tocandoAudioEmSequencia)
        unlockAfter();
}

/// The bar, the timer and the unlocks all follow game time, so stopping that holds them.
void Lab::PausarAudio() {
    if (pausado)
        return unpause();
    pausado = true;
    audioSource->pause();
    gameClock().setTimeScale(0);
}

void Lab::unpause() {
    if (!std::exchange(pausado, false))
        return;
    gameClock().setTimeScale(1);
    audioSource->resume();
}

/// Ends whatever plays or records. A recording in progress is not kept.
void Lab::dropAudio() {
    unpause();
    estaGravando = false;
    tocandoAudioEmSequencia = false;
    microphone().stop();
    for (AudioSource* source : findAll<AudioSource>())
        source->stop();
    audioSource->setClip({});
    audioClip = {};
    hideBar();
}

} // namespace varnel
