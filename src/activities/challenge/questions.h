#pragma once

#include <QStringList>

// The Challenge's questions, read from content/challenge/.

namespace varnel {

/// One question.
struct PackExercicios {
    /// The places in `pack`. The first answer is the right one.
    enum Slot { question, solved, firstAnswer };

    QString tema; ///< The instruction of its phase.
    QStringList pack;
};

/// One phase.
struct ListaDeLessons {
    QList<PackExercicios> exercicios;
};

/// One group of lessons, which is one game.
struct ilha {
    QString nomeIlha;
    QList<ListaDeLessons> lessons;
};

struct Livro {
    QString nomeLivro;
    QList<ilha> ilhas;
};

inline constexpr int answersPerQuestion = 3;
inline constexpr int questionsPerPhase = 4;

/// In the book order. A book whose file is missing or damaged has no groups.
QList<Livro> readChallengeBooks();

/// Whether the group has whole phases for a game of that many questions.
bool isPlayable(const ilha& group, int questionCount);

} // namespace varnel
