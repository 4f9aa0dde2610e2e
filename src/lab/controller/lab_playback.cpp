// Reference sounds, the pupil's stored recordings, and dialogues made of both.

#include "lab/lab.h"

#include "lab/controller/recording.h"
#include "lab/controller/recording_sender.h"
#include "lab/lesson/names.h"
#include "lab/requests.h"
#include "platform/platform.h"

namespace varnel {
namespace {

constexpr double turnSeconds = 10;
/// Of a take that is still on its way to the school when the pupil asks to hear it. The take then
/// comes back within the limit of a sound heard now, so the buttons are locked for 40 s at most.
constexpr double longestUploadWaitSeconds = 20;

QString recordingOf(const QString& turn) {
    return lab::turnRecording(turn) + '_';
}

/// The file that a reply to pegaAudio holds. The service has three ways of saying it has none.
std::optional<QByteArray> storedFile(const QString& address, const HttpReply& reply) {
    const Answer answer = Answer::from(reply);
    if (reply.body.contains("Index was outside the bounds of the array"))
        return {};
    if (reply.body == "0")
        logDebug("AUDIO NÃO FOI GRAVADO AINDA");
    else if (!answer)
        lab::logFailure(address, answer.error);
    else if (answer.payload == "0")
        logDebug("==========AUDIO NUNCA FOI GRAVADO==========");
    else
        return lab::fileFromUploadText(answer.payload);
    return {};
}

} // namespace

void Lab::playLoaded(Audio audio, const QString& name, const AudioClip& clip) {
    audioClip = clip;
    tempoMaxGrava = clip.length();
    audioSource->play(clip);
    unlockAfter(tempoMaxGrava);
    showBar(audio, name);
}

Routine Lab::TocarSom(QString nomeSom) {
    desativaBotoesDeAudio();
    audioClip = {};
    const QString address = URL_LAB() + lab::soundFolder + http::escape(nomeSom) + ".mp3";
    const HttpReply reply = co_await http::get(address, HttpLimits::heardNow());
    AudioClip clip;
    if (reply.ok())
        clip = co_await AudioClip::decodeInBackground(address, reply.body);
    if (!clip) {
        lab::logFailure(address, reply.ok() ? "The reply is not a sound" : reply.error);
        co_return unlockAfter();
    }
    btPause.setInteractable(true);
    playLoaded(Audio::Reference, nomeSom, clip);
}

Routine Lab::tocaSomGravado() {
    desativaBotoesDeAudio();
    audioSource->stop();
    audioClip = {};
    estaGravando = false;
    const QString item = currentItem();
    const QString name = nomeAudioAlunoGravado + idAluno;
    // A pupil who listens straight after speaking means the take that is still on its way.
    const double giveUpAt = gameClock().time() + longestUploadWaitSeconds;
    co_await until([&name, giveUpAt] {
        return !RecordingSender::isSending(name) || gameClock().time() >= giveUpAt;
    });
    const QString address = lab::command("pegaAudio").with("nome", name).address();
    if (RecordingSender::isSending(name)) {
        // The school holds an older take, or none: the pupil may ask again once it is there.
        lab::logFailure(address, "The take is still on its way to the school");
        co_return unlockAfter();
    }
    const HttpReply reply = co_await http::get(address, HttpLimits::heardNow());
    const auto file = storedFile(address, reply);
    const auto sound = file ? readWav(*file) : std::nullopt;
    if (file && !sound)
        lab::logFailure(address, "The reply is not a recording");
    if (!sound)
        co_return unlockAfter();
    confirmAtSchool({name, *file});
    playLoaded(Audio::OwnVoice, item, AudioClip("somLab", channelOf(*sound, 0)));
}

/// An entry that cannot be had is skipped.
Routine Lab::playToEnd(QString entry) {
    if (lab::isPupilsTurn(entry)) {
        nomeAudioAlunoGravado = recordingOf(entry);
        co_await tocaSomGravado();
    } else {
        co_await TocarSom(entry);
    }
    if (audioClip)
        co_await seconds(audioClip.length());
}

Routine Lab::TocarTudo(QStringList entradas) {
    tocandoAudioEmSequencia = true;
    desativaBotoesDeAudio();
    for (const QString& entry : entradas)
        co_await playToEnd(entry);
    tocandoAudioEmSequencia = false;
    unlockAfter(0);
}

Routine Lab::GravaTudo(QStringList entradas) {
    desativaBotoesDeAudio();
    tocandoAudioEmSequencia = true;
    for (const QString& entry : entradas) {
        if (!lab::isPupilsTurn(entry)) {
            co_await playToEnd(entry);
            continue;
        }
        nomeAudioAlunoGravado = recordingOf(entry);
        tempoMaxGrava = turnSeconds;
        co_await preparaGravarSom();
        if (!estaGravando) // No microphone
            continue;
        co_await seconds(turnSeconds);
        // The timer is due in this same frame: save the turn before the next one renames it.
        if (estaGravando)
            PararAudioGravado();
    }
    tocandoAudioEmSequencia = false;
    unlockAfter();
}

void Lab::TocaSomGenerico(const QString& nomeSom) {
    if (audioSource)
        audioSource->playOneShot(AudioClip::load(nomeSom));
}

} // namespace varnel
