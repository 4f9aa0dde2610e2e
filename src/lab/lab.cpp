/*
 * Opens a lesson in the Lab panel, closes it and reports the visit. Enabling stamps the entry time
 * and fills the headings from the preferences and the static lesson number; the start finds the
 * widgets beside this node and begins to watch the microphone. Closing hides the activity, drops
 * the sound, builds the report and hides the panel after a short wait. Disabling drops the sound
 * and destroys the loaded activity.
 */
#include "lab/lab.h"

#include "app/account.h"
#include "lab/lesson/names.h"
#include "lab/list/data_lab.h"
#include "lab/list/tela_lessons.h"
#include "lab/requests.h"
#include "platform/audio/microphone.h"
#include "platform/platform.h"
#include "progress/progress_services.h"
#include "shared/books.h"

#include <QFile>

namespace varnel {
namespace {

constexpr auto entryTimeKey = "HoraEntradaLab";
constexpr double closingSeconds = 0.2;

const ResetOnExit reset{[] {
    Lab::nomeAudioAlunoGravado.clear();
    Lab::tempoMaxGrava = 0;
    Lab::numLessonSelecionada = 0;
    Lab::numMaxLesson = 0;
}};

} // namespace

SCENE_TYPE(Lab)

QStringList Lab::listaNomeLivros() {
    QStringList titles;
    for (const books::Book& book : books::all())
        titles << book.title();
    return titles;
}

QString Lab::CodParaLivro(int livro) const {
    return books::escapedTitle(livro);
}

void Lab::onEnable() {
    audioButtonsFree = true; // As the new lesson's buttons are.
    prefs::setString(entryTimeKey, ProgressServices::gravaHora());
    nomeLivroTxt = Node::find("nomeLivro_text");
    nomeLessonTxt = Node::find("nomeLicao_text");
    // A position outside the list gives an empty title, and with it an empty lesson heading. The
    // lesson number counts from 0, so 0 shows the title that begins with "LESSON 1".
    const QString book = listaNomeLivros().value(prefs::getInt("posOrdemLivro"));
    nomeLivroTxt.setText(book);
    nomeLessonTxt.setText(DataLab::TituloLessonLab.value(book).value(numLessonSelecionada));
}

void Lab::onStart() {
    idAluno = account::userId();
    Sigla = prefs::getString("siglaLivro");
    LAB = node().parent();
    barraAudioTempo = LAB.child("barraAudioTempo");
    BarrasAudio = LAB.child("BarrasAudio");
    BarrasAudio.hide();
    audioSource = &node().addComponent<AudioSource>();
    bipGravarAudio = AudioClip::load("Sons/bipGravarAudio");

    btStop = LAB.child("Stop_btn");
    btStop.onClick(this, PararAudio);
    btPause = LAB.child("Pause_btn");
    btPause.onClick(this, PausarAudio);
    btPause.setInteractable(false);
    btPause.hide();
    start(AutorizarMicrofone());
    connect(&microphone(), &Microphone::devicesChanged, this, &Lab::showMicrophone);
    // The signal tells of later changes, so the state at the start has to be shown by hand.
    showMicrophone();
}

void Lab::onDisable() {
    // The source is added in onStart, so a panel disabled before that may have none to drop.
    if (audioSource)
        dropAudio();
    atualAtividadeCarregada.destroy();
}

QString Lab::pictureAddress(const QString& file) {
    return URL_LAB() + lab::pictureFolder + http::escape(file);
}

// Both parameters are values because the routine waits for the download: a reference to a caller's
// temporary could dangle by the time it resumes. Failures end in the log, and the caller hears
// nothing of them.
Routine Lab::loadImagemLab(QString url, Image imagem) {
    const HttpReply reply = co_await http::download(url);
    if (!reply.ok())
        lab::logFailure(url, reply.error);
    else if (!imagem.setEncoded(reply.body))
        lab::logFailure(url, "The reply is not a picture");
}

void Lab::ClickFecharLesson() {
    // A second click during the closing wait would send a second report, so it is ignored.
    if (closing.isRunning() || !audioSource)
        return;
    telaLoading.show();
    // This ends the items' routines now: none may open the microphone behind the overlay.
    if (atualAtividadeCarregada)
        atualAtividadeCarregada.hide();
    dropAudio();
    closing = start(fechaLab());
}

Routine Lab::fechaLab() {
    // A slow network must not hold the lesson open: the list behind it, which stays for as long
    // as the Lab does, sends the line.
    if (auto* list = find<telaLessons>())
        list->start(GravaRelatorio(reportLine()));
    PararAudioGravado();
    co_await seconds(closingSeconds);
    telaLoading.hide();
    LAB.hide();
}

// The start time is the one onEnable stored and the end time is read here, so the line has to be
// built at closing. fechaLab builds it before its wait, which is therefore not counted.
Command Lab::reportLine() const {
    const int book = prefs::getInt("numLivroEscolhidoMenu");
    const QString word = DataLab::lessonWord(book);
    const QString plural = nomeLessonTxt.text().contains('-') ? "s" : "";
    return lab::command("trabalho_aluno")
        .with("id_aluno", account::userId())
        .with("trabalho", "Orvo Lab")
        .withEscaped("livro", CodParaLivro(book))
        .with("score", "-")
        .with("hini", prefs::getString(entryTimeKey))
        .with("hfim", ProgressServices::gravaHora())
        .with("nivel", word + plural + ' ' + QString::number(prefs::getInt("NumLessonSelLab")));
}

Routine Lab::GravaRelatorio(Command line) {
    if (const Answer answer = co_await line.send())
        logDebug(answer.payload);
    else
        lab::logFailure(line.address(), answer.error);
}

Routine Lab::aguardarFecharLicao() {
    co_await seconds(closingSeconds);
    PararAudio();
    tocandoAudioEmSequencia = false;
    atualAtividadeCarregada.destroy();
}

void Lab::gravaTXT(const QString& texto) const {
    QFile file("Assets/Resources/test.txt");
    if (!file.open(QFile::Append | QFile::Text) || file.write(texto.toUtf8() + '\n') < 0)
        logWarning("Could not write " + file.fileName());
}

} // namespace varnel
