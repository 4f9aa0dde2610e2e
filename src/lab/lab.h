#pragma once

#include "app/service/command.h"
#include "platform/audio/audio_source.h"
#include "platform/time/tween.h"
#include "platform/ui/widgets.h"

namespace varnel {

namespace lab {
struct Recording;
}

/// The controller of the Lab panel. One exists at a time: a lesson's items set the static inputs
/// below and start the static routines on themselves, so those end with the lesson.
class Lab : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, telaLoading)

    /// Ends at "/".
    static QString URL_LAB() { return addresses::portal(); }
    /// Ends at "?".
    static QString URL_Executa() { return addresses::servicePage(); }
    /// The book titles by position in the book order.
    static QStringList listaNomeLivros();
    Q_INVOKABLE QString CodParaLivro(int livro) const;

    /// The item's name and "_"; the pupil's id completes it.
    static inline QString nomeAudioAlunoGravado;
    /// Seconds: the length of the next recording, or of the sound that plays.
    static inline double tempoMaxGrava = 0;
    /// Counts from 0.
    static inline int numLessonSelecionada = 0;
    /// The chosen book's lessons, as the lesson list counted them.
    static inline int numMaxLesson = 0;
    static inline Node atualAtividadeCarregada;

    // Listening: controller/lab_playback.cpp
    static Routine TocarSom(QString nomeSom);
    static Routine tocaSomGravado();
    /// An entry that ends in "*" is a turn of the pupil; any other names a reference sound.
    static Routine TocarTudo(QStringList entradas);
    static Routine GravaTudo(QStringList entradas);
    static void TocaSomGenerico(const QString& nomeSom);

    // Recording: controller/lab_recording.cpp
    static Routine preparaGravarSom();
    /// Whether the school took the take.
    static Task<bool> AguardaEnvioAudioOrvo(lab::Recording recording);
    static Task<bool> EnviaAudioOrvo(lab::Recording recording);
    /// Gives a record button of a new item the look of the microphone's presence.
    static void fitToMicrophone(const Button& button);
    /// Whether a take of the item's recording, such as "PL1-L1-A1-A-a1", reached the school.
    static bool wasSent(const QString& recording);

    static QString pictureAddress(const QString& file);
    static Routine loadImagemLab(QString url, Image imagem);

    // The panel's buttons
    Q_INVOKABLE static void PararAudio();
    Q_INVOKABLE static void PausarAudio();
    Q_INVOKABLE void ClickFecharLesson();

    Routine aguardarFecharLicao();
    Q_INVOKABLE void gravaTXT(const QString& texto) const;
    Q_INVOKABLE void carregaTXT() const {}

protected:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    enum class Audio { Reference, OwnVoice, Recording };

    // The lock and the time bar: controller/lab_transport.cpp
    static void desativaBotoesDeAudio();
    static void setAudioButtonsInteractable(bool interactable);
    static void showButtonState(const Button& button, bool isFree);
    static Routine ativaBotoesDeAudio(double tempo);
    static void unlockAfter(double seconds = 0.1);
    static void showBar(Audio audio, const QString& name);
    static void hideBar();
    static Routine contaTempoAudio();
    static void PararAudioGravado();
    static void unpause();
    static void dropAudio();

    static QString currentItem() { return nomeAudioAlunoGravado.section('_', 0, -2); }
    static void playLoaded(Audio audio, const QString& name, const AudioClip& clip);
    static Routine playToEnd(QString entry);

    Routine AutorizarMicrofone();
    static void GravarAudio();
    static bool verificaMicrofone();
    static void showMicrophone();
    static void saveAndSend(const Pcm& heard);
    /// The school holds this take: the device needs it no more, and its item shows it.
    static void confirmAtSchool(const lab::Recording& confirmed);
    static void DeletarAudioLocal(const lab::Recording& confirmed);

    Routine fechaLab();
    Command reportLine() const;
    static Routine GravaRelatorio(Command line);

    static inline Link<Lab> instance;
    static inline Link<AudioSource> audioSource;
    static inline Node LAB;
    static inline Node BarrasAudio;
    static inline Image barraAudioTempo;
    static inline Button btStop;
    static inline Button btPause;

    static inline QString idAluno;
    /// The chosen book's abbreviation, as the lesson list stored it.
    static inline QString Sigla;
    /// Record buttons work only while it is set.
    static inline bool micConnected = false;
    static inline AudioClip audioClip; ///< The last one loaded from the school.
    static inline AudioClip bipGravarAudio;
    static inline RoutineHandle coroutineContaTempoAudio;
    static inline Tween moverBarra;
    static inline int locksTaken = 0;
    static inline bool audioButtonsFree = true;
    static inline bool estaGravando = false;
    static inline bool tocandoAudioEmSequencia = false;
    static inline bool pausado = false;

    Label nomeLivroTxt;
    Label nomeLessonTxt;
    RoutineHandle closing;
};

} // namespace varnel
