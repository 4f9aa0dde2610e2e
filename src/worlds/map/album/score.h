#pragma once

#include "platform/platform.h"
#include "worlds/map/rules/children_book.h"

namespace varnel {

class AudioSource;
class IZorvTween;

/// A reward album. It shows what the child has earned, and presents the new reward to be tapped
/// into its place.
class Album : public Component {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    /// `{ name, picture }` for each reward.
    Q_PROPERTY(QVariantList rewards READ rewards CONSTANT)
    /// The new reward is waiting for its tap.
    Q_PROPERTY(bool isPresenting MEMBER isPresenting_ NOTIFY presentingChanged)

public:
    /// Its children are the twelve rewards.
    SCENE_NODE(Node, sheet)
    SCENE_LINK(AudioSource, audioSource)
    SCENE_NODE_AS(Node, PosicaoReferencia, posicaoReferencia)
    SCENE_NODE(Node, pnlEspera)
    /// The number of the new reward.
    SCENE_VALUE_AS(int, CenaAtual, cenaAtual, 0)
    QList<Node> ListaImagens;
    Button objASerClicado;
    Vec2 posicaoNormal;

    Q_INVOKABLE void IniciarCena(int cenaAtual);
    Q_INVOKABLE void ConfereImagens();
    Q_INVOKABLE void ClicouImg();
    Q_INVOKABLE void btnVoltar();

signals:
    void presentingChanged();

protected:
    explicit Album(const children::AlbumNames& names) : names_(names) {}
    void onStart() override;

private:
    QString title() const;
    QVariantList rewards() const;
    void present(const Button& reward);
    void setPresenting(bool isPresenting);
    Routine guardarObjeto();

    const children::AlbumNames& names_;
    Link<IZorvTween> tweens_;
    bool isPresenting_ = false;
};

class Score : public Album {
    Q_OBJECT

public:
    Score() : Album(children::albums[0]) {}
};

class Score2 : public Album {
    Q_OBJECT

public:
    Score2() : Album(children::albums[1]) {}
};

class Score3 : public Album {
    Q_OBJECT

public:
    Score3() : Album(children::albums[2]) {}
};

} // namespace varnel
