/*
 * Runs the quiz as a cycle: a question is loaded, a countdown runs, an answer or the end of the
 * time is counted, feedback shows, and the next question follows. `challengeData` picks the
 * questions and calls `acabaJogo` when they run out. `jogoTerminou` and the overlay `fundoEspera`
 * decide whether an answer counts.
 */
#include "activities/challenge/challenge.h"

#include "activities/challenge/challenge_data.h"
#include "platform/audio/audio_source.h"
#include "progress/activity.h"
#include "shared/books.h"

namespace varnel {
namespace {

constexpr int rightAnswer = 1;
constexpr int wrongAnswer = 2;
constexpr double feedbackSeconds = 2;

/// Solvi Elementary 1 has a shorter game.
constexpr int shortGameBook = 44;
constexpr int shortGameQuestions = 16;

} // namespace

SCENE_TYPE(challenge)

void challenge::onStart() {
    gameClock().setTimeScale(1);
    if (numeroEscolhidoOrvo == shortGameBook)
        numeroRodadaTotal = shortGameQuestions;
    // The question count must be settled first, because `choose` checks the group against it.
    if (numLicao >= books::challengeGroupCount || !dados->choose(numLivro, numLicao)) {
        jogoTerminou = true;
        return giveUp();
    }
    nameTheGroup();
    nextQuestion();
}

void challenge::onUpdate() {
    contagem.setText(QString::number(tempo));
    timeBar.setFillAmount(double(tempo) / secondsPerQuestion);
}

void challenge::nameTheGroup() {
    const books::LessonRange lessons = books::challengeGroup(numeroEscolhidoOrvo, numLicao);
    textoTitulo.setText(QString("%1 - %2 %3")
                            .arg(books::at(numLivro)->title(),
                                 books::lessonWord(numeroEscolhidoOrvo), lessons.text()));
    nomeDaLicao = lessons.text("%20-%20");
}

void challenge::nextQuestion() {
    tempo = secondsPerQuestion;
    // This may end the game instead of loading a question. `jogoTerminou` then keeps the countdown
    // from starting, and `txtRodada`, by now 21 of 20, leaves the label as it was.
    dados->carregaExercicio();
    restartCountdown();
    if (txtRodada <= numeroRodadaTotal)
        textoRodada.setText(QString("%1 / %2").arg(txtRodada).arg(numeroRodadaTotal));
}

void challenge::restartCountdown() {
    countdown_.stop();
    if (!jogoTerminou)
        countdown_ = start(decairTempo());
}

Routine challenge::decairTempo() {
    while (tempo > 0) {
        co_await seconds(1);
        --tempo;
    }
    // The overlay must be hidden again before `testaAcerto`, which ignores answers while it shows.
    co_await holdAnswers("late");
    testaAcerto(wrongAnswer);
}

void challenge::testaAcerto(int ac) {
    // The overlay stops taps, but not the keys of the device's keyboard.
    if (jogoTerminou || fundoEspera.isActive())
        return;
    // The countdown would otherwise run on during the feedback. It may itself be the caller, so
    // nothing should follow the call in `decairTempo`.
    stopRoutines();
    const bool isRight = ac == rightAnswer;
    ++(isRight ? acertos : erros);
    ++txtRodada;
    if (isRight)
        dados->showSolved();
    start(tocaSom(isRight));
}

Routine challenge::tocaSom(bool isRight) {
    tocador->playOneShot(AudioClip::load(isRight ? acAcerto : acErro));
    co_await holdAnswers(isRight ? "right" : tempo == 0 ? "late" : "wrong");
    nextQuestion();
}

Routine challenge::holdAnswers(const char* verdict) {
    fundoEspera.set("verdict", verdict);
    fundoEspera.show();
    co_await seconds(feedbackSeconds);
    fundoEspera.hide();
}

void challenge::acabaJogo() {
    if (std::exchange(jogoTerminou, true))
        return;
    countdown_.stop();
    totaliza = score().exact();
    keepHandOff(score().points());
    keepBestScore(score().stored());
    queueReport(nomeDaLicao, totaliza);

    // The panel rates the questions answered, while the report rates the whole game: 6 right and 2
    // wrong of 20 show 75% but report 30. The minimum of 1 avoids dividing by zero.
    const ChallengeScore ofThoseAnswered{acertos, std::max(1, acertos + erros)};
    pcent.setText(QString::number(ofThoseAnswered.shown()) + '%');
    acertouX.setText(QString::number(acertos));
    errouX.setText(QString::number(erros));
    painelScore.show();
    (totaliza >= progress::passPercent ? congrat : tryagain).show();
}

void challenge::setaPlayerPrefLivro(int id) {
    prefs::setInt("idLivroSolvi", id);
}

void challenge::setaPlayerPrefIlha(int id) {
    prefs::setInt("idIlha", id);
    // While the overlay shows, the countdown is left alone, since `nextQuestion` restarts it.
    // Otherwise it goes on from the seconds left, as `tempo` is not reset.
    if (!fundoEspera.isActive())
        restartCountdown();
}

} // namespace varnel
