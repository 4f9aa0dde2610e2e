/*
 * Plays a set number of dictation rounds over shuffled sentences of one lesson. ChamaNovaRodada
 * resets a round and plays its sentence through TocaSom, which then opens the field. ValidaFrase
 * checks the text and starts TocaSom with the right or wrong clip, after which FinalizaRodada
 * allows another attempt or shows the answer; closing that leads to the next round or the final
 * message. The blocking panel and the check button's state together decide whether input counts,
 * and awaitTyping() is what gives control back.
 */
#include "activities/dictation/dictation.h"

#include "platform/audio/audio_source.h"
#include "progress/activity.h"
#include "progress/keys.h"
#include "shared/books.h"
#include "shared/randomizar.h"

#include <numeric>

namespace varnel {
namespace {

constexpr int replaysPerRound = 3;
constexpr int attemptsPerRound = 3;
constexpr double secondsBeforeSentence = 1;
constexpr double secondsAfterClip = 0.5;

constexpr std::array mensagem{
    "You're not allowed to listen to the audio again.",
    "You must type the text.",
    "Congratulations, you have completed this phase with @ points!",
};
constexpr auto lowScoreMessage = "Try again.";

/// Wrong words are underlined as well, so that colour is not all that tells them apart. The filter
/// keeps every other kind of markup out of an answer.
QString styled(QString marked) {
    return marked.replace(dictation::wrongWordOpens.toString(), "<font color=\"#D93025\"><u>")
        .replace(dictation::wrongWordCloses.toString(), "</u></font>");
}

/// "Lesson 7", or "Unit 3" in the books that have units. With no book chosen, as when a developer
/// opens the screen alone, the lessons are lessons.
QString lessonTitle(int bookId, int lesson) {
    if (!books::find(bookId))
        return QString("Lesson %1").arg(lesson + 1);
    return books::lessonLabel(bookId, lesson);
}

} // namespace

SCENE_TYPE(Dictation)

void Dictation::onStart() {
    licaoAtual = scriptData.lesson(numLivro, numLicao);
    // Each round needs its own sentence, so a lesson with fewer than totalRodadas cannot be
    // played. An unknown book or lesson is empty and ends here too.
    if (licaoAtual.size() < totalRodadas)
        return giveUp();
    txtTitulo.setText(books::at(numLivro)->dictationTitle() + " - " +
                      lessonTitle(numeroEscolhidoOrvo, numLicao));

    // The indexes are shuffled, not the lesson, because a sentence's place also names its clip.
    // Taking them in order asks no index twice.
    sorteiaPos.resize(licaoAtual.size());
    std::iota(sorteiaPos.begin(), sorteiaPos.end(), 0);
    Randomizar::randomizaNumeroList(sorteiaPos);
    start(ChamaNovaRodada());
}

Routine Dictation::ChamaNovaRodada() {
    // The panel may be hidden during the pause before the clip. The disabled button is then what
    // keeps isAwaitingTyping() false.
    AtivaInterface(false);
    errosRodada = 0;
    contPlays = 0;
    input.setText({});
    txtResposta.setText({});
    txtRodada.setText(QString("%1 / %2").arg(contRodadas + 1).arg(totalRodadas));
    showDesk("calm");

    respostasPossiveis = licaoAtual[sorteiaPos[contRodadas]];
    respostas.clear();
    for (const QString& spelling : respostasPossiveis)
        respostas.append(dictation::wordsOf(spelling));

    co_await seconds(secondsBeforeSentence);
    co_await TocaSom(sentenceSound);
}

Routine Dictation::TocaSom(Sound qualSom) {
    const bool isSentence = qualSom == sentenceSound;
    // The sentence's clip uses the same index as its spellings in ChamaNovaRodada; the other two
    // sounds index sons directly.
    const AudioClip clip = AudioClip::load(
        isSentence ? books::at(numLivro)->clipPath(numLicao, sorteiaPos[contRodadas])
                   : sons.value(qualSom));
    telaBloqueio.show();
    showDesk(isSentence ? "speaking" : qualSom == rightSound ? "happy" : "sad");
    speaker->play(clip);
    // A clip of 2 seconds holds the pupil for 2.5, so that typing does not open while it still
    // plays.
    co_await seconds(clip.length() + secondsAfterClip);

    if (!isSentence)
        co_return FinalizaRodada(qualSom);
    showDesk("calm");
    awaitTyping();
}

void Dictation::ChamaTocaSom() {
    if (!isAwaitingTyping())
        return;
    // The first playing of a round is not counted, so a sentence can be heard four times: once by
    // itself and three times on request.
    if (contPlays >= replaysPerRound)
        return ExibeMensagem(noMoreReplays);
    ++contPlays;
    start(TocaSom(sentenceSound));
}

void Dictation::ValidaTextoInput() {
    const dictation::Typing typed{input.text(), input.caret()};
    const dictation::Typing kept = dictation::filtered(typed);
    // Text that is already allowed is left alone, so the field and its caret are written only when
    // something was filtered out.
    if (kept == typed)
        return;
    input.setText(kept.text);
    input.setCaret(static_cast<int>(kept.caret));
}

void Dictation::ValidaFrase() {
    if (!isAwaitingTyping())
        return;
    if (input.text().isEmpty())
        return ExibeMensagem(nothingTyped);
    const bool isRight = ComparaTextos(dictation::wordsOf(input.text()));
    txtResposta.setText(styled(textoMarcado));
    desk.set("isRight", isRight);
    start(TocaSom(isRight ? rightSound : wrongSound));
}

bool Dictation::ComparaTextos(const dictation::Words& palavras) {
    const dictation::Comparison result = dictation::compare(palavras, respostas);
    textoMarcado = result.marked;
    contaErradas = result.wrongWords;
    return result.isRight;
}

void Dictation::FinalizaRodada(Sound qual) {
    goRespostaCerta.setText(respostasPossiveis.join('\n') + '\n');
    const bool isRight = qual == rightSound;
    // acertos adds up over the whole game, while errosRodada starts again at zero each round.
    ++(isRight ? acertos : errosRodada);
    showDesk(isRight ? "happy" : "sad");
    // The third miss ends the round like a right answer but adds nothing to acertos. Before that
    // the pupil goes on from the text still in the field.
    if (isRight || errosRodada >= attemptsPerRound)
        goRespostaCerta.show();
    else
        awaitTyping();
}

void Dictation::FechaRespostaCerta() {
    // A repeated call must not count the round twice and skip a sentence.
    if (!goRespostaCerta.isActive())
        return;
    goRespostaCerta.hide();
    // contRodadas counts from zero, so with five rounds the last is 4.
    if (contRodadas + 1 >= totalRodadas)
        return ExibeMensagem(finalScore);
    ++contRodadas;
    telaBloqueio.hide();
    start(ChamaNovaRodada());
}

void Dictation::ExibeMensagem(Message message) {
    qualMensagem = message;
    // The result is stored here, as the final message opens, and not when the pupil closes it.
    goMensagem.setText(message == finalScore ? finishGame() : mensagem[message]);
    telaBloqueio.show();
    goMensagem.show();
}

/// Stores the result and returns what to tell the pupil.
QString Dictation::finishGame() {
    // Whole-number division after multiplying: 4 of 5 gives 80, and 2 of 3 would give 66.
    pontos = acertos * 100 / totalRodadas;
    gravaRelatorioLocal();
    const bool isPassed = pontos >= progress::passPercent;
    goMensagem.set("outcome", isPassed ? "won" : "lost");
    goMensagem.set("stars", acertos);
    if (!isPassed)
        return lowScoreMessage;
    return QString(mensagem[finalScore]).replace('@', QString::number(pontos));
}

void Dictation::gravaRelatorioLocal() {
    // The part before the first underscore, so "PL1_dictation_" gives "PL1".
    const QString abbreviation = scriptData.livros[numLivro].sigla.section('_', 0, 0);
    prefs::setInt(progress::bookAndPupilKey(abbreviation + "_jogoSelecionado"), numLicao);
    keepHandOff(pontos);
    keepBestScore(pontos);
    // The report counts lessons from one, unlike the index stored above.
    queueReport(QString::number(numLicao + 1), pontos);
}

void Dictation::FechaMensagem() {
    goMensagem.hide();
    if (qualMensagem == finalScore)
        handOff(pontos);
    awaitTyping();
}

void Dictation::AtivaInterface(bool ativa) {
    input.setInteractable(ativa);
    btCheck.setInteractable(ativa);
    btPlay.setInteractable(ativa);
}

void Dictation::awaitTyping() {
    telaBloqueio.hide();
    AtivaInterface(true);
    input.focus();
}

/// The blocking panel stops taps, but not the keys of the device's keyboard.
bool Dictation::isAwaitingTyping() const {
    return !telaBloqueio.isActive() && btCheck.isInteractable();
}

void Dictation::showDesk(const char* mood) {
    desk.set("mood", mood);
    desk.set("replaysUsed", contPlays);
    desk.set("attemptsUsed", errosRodada);
}

} // namespace varnel
