#pragma once

#include "platform/platform.h"

namespace varnel {

/// What the Dictation and the Challenge have in common: another screen opens them for one game, and
/// they keep its result and hand it back.
class ActivityScreen : public Component {
    Q_OBJECT

public:
    enum tipo { CHALLENGE, DICTATION };
    Q_ENUM(tipo)

    SCENE_VALUE(tipo, tipoGame, CHALLENGE)
    /// Needed only while the scene runs alone.
    SCENE_NODE(Node, camera)

protected:
    void onCreate() override;

    void keepBestScore(int score) const;
    /// What `handOff` will pass, kept in case the app closes before the pupil leaves the score.
    void keepHandOff(int points) const;
    void queueReport(const QString& label, double score) const;
    /// The receiver unloads this scene.
    void handOff(int points);
    /// For a book, lesson or group that the content does not have.
    void giveUp();

    int numeroEscolhidoOrvo = 0; ///< The book's id.
    int numLivro = 0;            ///< Its place in the book order.
    int numLicao = 0;            ///< The lesson or the group, from 0.
    QString horaDeInicioAtv;

private:
    bool isHandedOff_ = false;
};

} // namespace varnel
