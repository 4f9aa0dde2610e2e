#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "shared/uteis.h"

namespace varnel {

/// Ends a small game: its closing sound, its score and the scene "score". Sound is mono, so
/// `posicao` changes nothing of what is heard.
class Util : public Component {
    Q_OBJECT

public:
    /// Scores ten times the right answers that no wrong one cancels, per question.
    static void AcabouJogoGenerico(int acertos, int erros, int numeroQuestao,
                                   const QString& nomePrefabs);
    static Routine AcabouJogoGenerico(int acertos, int erros, int numeroQuestao,
                                      QString nomePrefabs, AudioClip somFinal, Vec2 posicao);
    static void AcabouJogoPersonalizado(int pontos, const QString& nomePrefabs);
    static Routine AcabouJogoPersonalizado(int pontos, QString nomePrefabs, AudioClip somFinal,
                                           Vec2 posicao, bool finalizar, Node pnlEspera);
    /// Keeps the player's best and the latest score, and shows the scene "score".
    static void passaScore(int pontos, const QString& nomePrefabs);

    static Routine pausa(double tempo);
    /// Ends when the sound does.
    static Routine TocarSom(AudioClip som, Vec2 posicao);

    static QList<int> Embaralharlista(QList<int>& lista) { return uteis::Embaralharlista(lista); }
    static QStringList Embaralharlista(QStringList& lista) { return uteis::Embaralharlista(lista); }
};

} // namespace varnel
