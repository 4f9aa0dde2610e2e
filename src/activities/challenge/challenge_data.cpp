/*
 * Keeps a copy of the chosen group and walks through it with one running counter, from which the
 * phase and the place in it are derived. `choose` must succeed before `carregaExercicio`, which
 * indexes the group without checking.
 */
#include "activities/challenge/challenge_data.h"

#include "activities/challenge/challenge.h"
#include "shared/randomizar.h"

namespace varnel {
namespace {

constexpr double bannerSeconds = 2;

} // namespace

SCENE_TYPE(challengeData)

bool challengeData::choose(int book, int group) {
    // A book or group out of range gives an empty group, which `isPlayable` refuses.
    group_ = data.value(book).ilhas.value(group);
    return isPlayable(group_, quiz->numeroRodadaTotal);
}

void challengeData::carregaExercicio() {
    if (rodadaTotal >= quiz->numeroRodadaTotal)
        return quiz->acabaJogo();
    // With 4 questions to a phase, a `rodadaTotal` of 5 gives phase index 1 and place 1, the
    // second question of the second phase.
    numLesson = rodadaTotal / questionsPerPhase;
    numPhase = numLesson + 1;
    rodada = rodadaTotal % questionsPerPhase;
    rodadaExercicios = rodada + 1;
    ++rodadaTotal;

    QList<PackExercicios>& questions = group_.lessons[numLesson].exercicios;
    // Shuffling again within a phase could repeat one question and skip another.
    if (rodada == 0)
        Randomizar::randomizaQualquerList(questions);
    textoTema.setText(questions.first().tema);
    textoLesson.setText(currentPack()[PackExercicios::question]);
    for (qsizetype i = 0; i < answers.size(); ++i)
        answers[i].setText(currentPack().value(PackExercicios::firstAnswer + i));
    shuffleAnswers();
}

void challengeData::showSolved() {
    textoLesson.setText(currentPack()[PackExercicios::solved]);
}

Routine challengeData::animaPhase() {
    phase.setText("PHASE " + QString::number(numPhase));
    phase.show();
    co_await seconds(bannerSeconds);
    phase.hide();
}

const QStringList& challengeData::currentPack() const {
    return group_.lessons[numLesson].exercicios[rodada].pack;
}

void challengeData::shuffleAnswers() {
    objetos = Node::findTagged("randomizar");
    Randomizar::randomizaGO(objetos);
    // Tab follows the drawing order, and must not always reach the right answer first.
    std::ranges::sort(objetos, {}, [](const Node& button) { return button.position().x(); });
    for (const Node& button : objetos)
        button.bringToFront();
}

} // namespace varnel
