/*
 * Ends a small game by turning its result into points, storing them and loading the score scene.
 * Each way of ending leads to passaScore; the routines first wait for the closing sound, so the
 * scene changes only after it.
 */
#include "samples/util.h"

#include "platform/audio/audio_source.h"
#include "shared/behaviours/housekeeping.h"

namespace varnel {

SCENE_TYPE(Util)

void Util::AcabouJogoGenerico(int acertos, int erros, int numeroQuestao,
                              const QString& nomePrefabs) {
    const int netAnswers = std::max(acertos - erros, 0);
    // Integer division drops the remainder: 7 right, 2 wrong and 8 questions give 5 * 10 / 8 = 6.
    // No questions give 0.
    passaScore(numeroQuestao == 0 ? 0 : netAnswers * 10 / numeroQuestao, nomePrefabs);
}

// Takes the name by value, because the routine outlives the call's arguments while the sound
// plays.
Routine Util::AcabouJogoGenerico(int acertos, int erros, int numeroQuestao, QString nomePrefabs,
                                 AudioClip somFinal, Vec2 posicao) {
    co_await TocarSom(somFinal, posicao);
    AcabouJogoGenerico(acertos, erros, numeroQuestao, nomePrefabs);
}

void Util::AcabouJogoPersonalizado(int pontos, const QString& nomePrefabs) {
    passaScore(pontos, nomePrefabs);
}

Routine Util::AcabouJogoPersonalizado(int pontos, QString nomePrefabs, AudioClip somFinal,
                                      Vec2 posicao, bool finalizar, Node pnlEspera) {
    co_await TocarSom(somFinal, posicao);
    // The panel goes even when `finalizar` is false and no score is passed on.
    pnlEspera.hide();
    if (finalizar)
        passaScore(pontos, nomePrefabs);
}

void Util::passaScore(int pontos, const QString& nomePrefabs) {
    const QString bestKey = nomePrefabs + prefs::getString("nomeJogador_gv1Carregado");
    // The best is kept per game and player, and a lower or equal score leaves it alone.
    if (prefs::getInt(bestKey) < pontos)
        prefs::setInt(bestKey, pontos);
    prefs::setInt("pontoFinalJogoGavrendo1", pontos);
    scenes::load("score");
}

Routine Util::pausa(double tempo) {
    co_await seconds(tempo);
}

Routine Util::TocarSom(AudioClip som, Vec2 posicao) {
    const Node speaker = instantiate("OneShotSound");
    speaker.setWorldPosition(posicao);
    speaker.component<AutoDestroy>()->tempo = som.length();
    speaker.component<AudioSource>()->play(som);
    co_await seconds(som.length());
}

} // namespace varnel
