#pragma once

#include "platform/platform.h"
#include "worlds/map/rules/children_book.h"

namespace varnel {

class BoxCollider;
class ZorvTween;

/// The panel that shows the tapped marker's activity and launches it.
class ChamaDidaticos : public Component {
    Q_OBJECT
    Q_PROPERTY(bool isChallenge MEMBER isChallenge_ NOTIFY shown)
    Q_PROPERTY(QString picture MEMBER picture_ NOTIFY shown)
    Q_PROPERTY(int bestScore MEMBER bestScore_ NOTIFY shown)
    Q_PROPERTY(bool isPassed READ isPassed NOTIFY shown)

public:
    /// One book's titles. Entry n - 1 of a list belongs to activity n.
    struct titulosChaDic {
        QString nomeLivro;
        QStringList CHA_Titulos_pt, DIC_Titulos_pt;
        QStringList CHA_Titulos_en, DIC_Titulos_en;
        QStringList CHA_Titulos_es, DIC_Titulos_es;

        /// Empty for an unknown language index.
        QStringList column(children::Kind kind, int language) const;
    };

    /// Enabled to make the panel leave.
    SCENE_LINK(ZorvTween, animaSai)
    SCENE_NODE(Node, objAnima)
    /// Dims the map. It lifts at once, since a fade would redraw the whole map in every frame.
    SCENE_NODE(Node, shade)
    SCENE_NODE_AS(Label, Titulo, titulo)
    SCENE_VALUE(int, idiomaSelecionado, 0)
    /// The chosen book's row of `tituloLicoes`.
    SCENE_VALUE(int, numLivroTrilo, 9999)
    QList<titulosChaDic> tituloLicoes;
    /// The character's, which is off while an activity is open.
    Link<BoxCollider> ColisorPersona;

    /// Stores the activity that the panel is to offer.
    static void choose(const children::ActivityId& activity);

    /// The play button.
    Q_INVOKABLE void Chama();
    /// The close button.
    Q_INVOKABLE void Volta();
    Q_INVOKABLE void AtualizaTitulos();

signals:
    void shown();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    bool isPassed() const { return children::isPassed(bestScore_); }
    void showPictureAndScore(const children::ActivityId& id);
    void switchCharacter(bool on);
    Routine leave();

    RoutineHandle leaving_;
    bool isChallenge_ = true;
    QString picture_;
    int bestScore_ = 0;
};

/// On the panel's title: brings it up to date whenever it appears.
class Titulos : public Component {
    Q_OBJECT

public:
    SCENE_LINK(ChamaDidaticos, chamaDidaticos)

protected:
    void onEnable() override;
};

} // namespace varnel
