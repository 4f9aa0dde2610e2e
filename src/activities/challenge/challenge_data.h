#pragma once

#include "activities/challenge/questions.h"
#include "platform/platform.h"

namespace varnel {

class challenge;

/// Puts the Challenge's questions on the screen, phase by phase, each phase in a shuffled order.
class challengeData : public Component {
    Q_OBJECT

public:
    SCENE_LINK(challenge, quiz)
    SCENE_NODE(Label, textoTema)
    SCENE_NODE(Label, textoLesson)
    /// "a1", "a2" and "a3". Each keeps its place in a pack while its place on the screen changes.
    SCENE_NODES(Label, answers)
    SCENE_NODE(Label, phase)

    SCENE_VALUE(int, rodada, 0)           ///< The question's place in its phase.
    SCENE_VALUE(int, rodadaExercicios, 0) ///< Questions prepared in the phase.
    SCENE_VALUE(int, rodadaTotal, 0)      ///< Questions prepared in the game.
    SCENE_VALUE(int, numLesson, 0)        ///< The phase, from 0.
    SCENE_VALUE(int, numPhase, 1)         ///< The phase, from 1, for its banner.
    /// The answer buttons, gathered by their tag for each question.
    SCENE_NODES(Node, objetos)

    /// False when the data has no game for that book and group.
    bool choose(int book, int group);
    /// Prepares the next question, or ends the game.
    Q_INVOKABLE void carregaExercicio();
    void showSolved();
    /// Shows the phase's banner for a moment.
    Routine animaPhase();

private:
    const QStringList& currentPack() const;
    void shuffleAnswers();

    const QList<Livro> data = readChallengeBooks();
    ilha group_;
};

} // namespace varnel
