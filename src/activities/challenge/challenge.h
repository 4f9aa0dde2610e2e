#pragma once

#include "activities/activity_screen.h"
#include "activities/challenge/score.h"

namespace varnel {

class AudioSource;
class challengeData;

/// The timed multiple-choice quiz over one group of lessons.
class challenge : public ActivityScreen {
    Q_OBJECT

public:
    static constexpr int secondsPerQuestion = 20;

    SCENE_LINK(challengeData, dados)
    /// Keeps answers out while it shows. Its `verdict` is "right", "wrong" or "late".
    SCENE_NODE(Node, fundoEspera)
    SCENE_NODE(Label, contagem)
    SCENE_NODE(Image, timeBar)
    SCENE_NODE(Label, textoTitulo)
    SCENE_NODE(Label, textoRodada)
    SCENE_NODE(Node, painelScore)
    SCENE_NODE(Node, congrat)
    SCENE_NODE(Node, tryagain)
    SCENE_NODE(Label, pcent)
    SCENE_NODE(Label, acertouX)
    SCENE_NODE(Label, errouX)
    SCENE_LINK(AudioSource, tocador)
    SCENE_VALUE(QString, acAcerto, {})
    SCENE_VALUE(QString, acErro, {})

    SCENE_VALUE(int, tempo, secondsPerQuestion)
    SCENE_VALUE(int, txtRodada, 1) ///< The question's number.
    SCENE_VALUE(int, numeroRodadaTotal, 20)
    SCENE_VALUE(int, acertos, 0)
    SCENE_VALUE(int, erros, 0)
    SCENE_VALUE(double, totaliza, 0)
    SCENE_VALUE(bool, jogoTerminou, false)
    SCENE_VALUE(QString, nomeDaLicao, {})

    /// `ac` is 1 for a right answer.
    Q_INVOKABLE void testaAcerto(int ac);
    Q_INVOKABLE void acabaJogo();
    Q_INVOKABLE void gravaDados() { handOff(score().points()); }
    /// An unfinished game counts nothing. A finished one keeps its points whichever way it is left.
    Q_INVOKABLE void btVoltar() { handOff(jogoTerminou ? score().points() : 0); }

    Q_INVOKABLE void setaPlayerPrefLivro(int id);
    Q_INVOKABLE void setaPlayerPrefIlha(int id);
    Q_INVOKABLE void defineTitulo() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    ChallengeScore score() const { return {acertos, numeroRodadaTotal}; }
    void nameTheGroup();
    void nextQuestion();
    void restartCountdown();
    Routine decairTempo();
    Routine tocaSom(bool isRight);
    Routine holdAnswers(const char* verdict);

    RoutineHandle countdown_;
};

} // namespace varnel
