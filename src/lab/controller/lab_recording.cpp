// From the microphone to a file, and from the file to the school.

#include "lab/lab.h"

#include "lab/controller/recording.h"
#include "lab/controller/recording_sender.h"
#include "lab/controller/takes.h"
#include "lab/items/item_template.h"
#include "lab/requests.h"
#include "platform/audio/microphone.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

constexpr double uploadDelaySeconds = 1;
/// The microphone counts whole seconds; the timer ends a shorter take on time.
constexpr int shortestMicrophoneSeconds = 1;

} // namespace

Routine Lab::AutorizarMicrofone() {
    co_await nextFrame();
    microphone().requestPermission();
}

/// The record buttons follow the microphone, however often it comes and goes.
void Lab::showMicrophone() {
    micConnected = microphone().isConnected();
    logDebug(micConnected ? "A microphone is connected" : "No microphone is connected");
    LAB.set("hasMicrophone", micConnected);
    setAudioButtonsInteractable(audioButtonsFree);
}

bool Lab::verificaMicrofone() {
    if (microphone().isConnected() != micConnected)
        showMicrophone();
    if (!micConnected)
        logWarning("Microfone não detectado!");
    return micConnected;
}

/// Without a microphone nothing counts down: there would be nothing to hear.
Routine Lab::preparaGravarSom() {
    if (!verificaMicrofone())
        co_return;
    desativaBotoesDeAudio();
    hideBar();
    audioSource->playOneShot(bipGravarAudio);
    co_await seconds(bipGravarAudio.length());
    GravarAudio();
}

void Lab::GravarAudio() {
    audioSource->stop();
    if (!verificaMicrofone()) // It went during the signal sound.
        return unlockAfter();
    estaGravando = true;
    microphone().start(std::max(shortestMicrophoneSeconds, static_cast<int>(tempoMaxGrava)));
    showBar(Audio::Recording, currentItem());
}

void Lab::saveAndSend(const Pcm& heard) {
    const Pcm take = trimmed(heard, 0);
    if (take.samples.empty())
        return logDebug("Nothing was recorded");
    RecordingSender::keepAndSend({nomeAudioAlunoGravado + idAluno, writeWav(take), tempoMaxGrava});
}

Task<bool> Lab::AguardaEnvioAudioOrvo(lab::Recording recording) {
    co_await seconds(uploadDelaySeconds);
    const bool isAtSchool = co_await EnviaAudioOrvo(recording);
    co_return isAtSchool;
}

/// Only the transport and the status tell: the page that the service answers with says nothing.
Task<bool> Lab::EnviaAudioOrvo(lab::Recording recording) {
    logDebug(QString("Sending %1: %2 bytes").arg(recording.name).arg(recording.file.size()));
    if (lab::isSentInHalves(recording))
        logDebug("==============================AUDIO É MAIO QUE 20");
    const lab::Upload upload = lab::uploadOf(recording);
    const QString address = lab::command(upload.command).with("nome", recording.name).address();
    const HttpReply reply = co_await http::post(address, upload.form);
    if (!reply.ok()) {
        lab::logFailure(address, reply.error);
        co_return false;
    }
    logDebug("Arquivo enviado ao Orvo!");
    confirmAtSchool(recording);
    co_return true;
}

void Lab::confirmAtSchool(const lab::Recording& confirmed) {
    DeletarAudioLocal(confirmed);
    lab::takes::confirmAtSchool(confirmed);
    RecordingSender::showWhatIsKept();
    for (ItemTemplate* item : findAll<ItemTemplate>())
        item->showWhetherSent();
}

bool Lab::wasSent(const QString& recording) {
    return lab::takes::wasSent(recording + '_' + idAluno);
}

/// The file may by now hold a newer take, of which it is the only copy.
void Lab::DeletarAudioLocal(const lab::Recording& confirmed) {
    const QString file = wavFileName(confirmed.name);
    if (files::read(file) == confirmed.file && files::remove(file))
        logDebug("Deletou o arquivo de audio local");
}

} // namespace varnel
