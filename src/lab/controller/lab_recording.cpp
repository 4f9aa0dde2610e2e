// From the microphone to a file, and from the file to the school.

#include "lab/lab.h"

#include "lab/controller/recording.h"
#include "lab/controller/recording_sender.h"
#include "lab/requests.h"
#include "platform/audio/microphone.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

constexpr double uploadDelaySeconds = 1;
/// Anything shorter is a slip of the finger, and must not replace a good take.
constexpr double shortestTakeSeconds = 1;

} // namespace

Routine Lab::AutorizarMicrofone() {
    co_await nextFrame();
    microphone().requestPermission();
}

void Lab::verificaMicrofone() {
    micConnected = microphone().isConnected();
    if (!micConnected)
        logWarning("Microfone não detectado!");
}

Routine Lab::preparaGravarSom() {
    desativaBotoesDeAudio();
    hideBar();
    audioSource->playOneShot(bipGravarAudio);
    co_await seconds(bipGravarAudio.length());
    GravarAudio();
}

void Lab::GravarAudio() {
    audioSource->stop();
    verificaMicrofone();
    estaGravando = true;
    microphone().start(static_cast<int>(tempoMaxGrava));
    showBar(Audio::Recording, currentItem());
}

void Lab::saveAndSend(const Pcm& heard) {
    const Pcm take = trimmed(heard, 0);
    if (take.samples.empty() || durationOf(heard) < shortestTakeSeconds)
        return logDebug("Nothing was recorded");
    lab::Recording recording{nomeAudioAlunoGravado + idAluno, writeWav(take), tempoMaxGrava};
    // Without room for the file, the upload is still worth trying.
    files::write(wavFileName(recording.name), recording.file);
    RecordingSender::send(std::move(recording));
}

Routine Lab::AguardaEnvioAudioOrvo(lab::Recording recording) {
    co_await seconds(uploadDelaySeconds);
    co_await EnviaAudioOrvo(recording);
}

Routine Lab::EnviaAudioOrvo(lab::Recording recording) {
    logDebug(QString("Sending %1: %2 bytes").arg(recording.name).arg(recording.file.size()));
    if (lab::isSentInHalves(recording))
        logDebug("==============================AUDIO É MAIO QUE 20");
    const lab::Upload upload = lab::uploadOf(recording);
    const QString address = lab::command(upload.command).with("nome", recording.name).address();
    const HttpReply reply = co_await http::post(address, upload.form);
    if (const Answer answer = Answer::from(reply); !answer)
        co_return lab::logFailure(address, answer.error);
    logDebug("Arquivo enviado ao Orvo!");
    DeletarAudioLocal(recording);
}

/// The file may by now hold a newer take, of which it is the only copy.
void Lab::DeletarAudioLocal(const lab::Recording& confirmed) {
    const QString file = wavFileName(confirmed.name);
    if (files::read(file) == confirmed.file && files::remove(file))
        logDebug("Deletou o arquivo de audio local");
}

} // namespace varnel
