#pragma once

#include "platform/platform.h"

namespace varnel {

/// Delayed animations of one node. Placed in a scene, it plays its active records whenever it is
/// enabled; IZorvTween uses it as a plain record.
///
///     ZorvTween { escala: ({ ativo: true, destino: Qt.point(1, 1), tempo: 0.4, tipo: "EaseOutBack"
///     }) }
class ZorvTween : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantMap escala READ unreadable WRITE readEscala)
    Q_PROPERTY(QVariantMap posicao READ unreadable WRITE readPosicao)
    Q_PROPERTY(QVariantMap rotacao READ unreadable WRITE readRotacao)
    Q_PROPERTY(QVariantMap varAlpha READ unreadable WRITE readVarAlpha)
    Q_PROPERTY(QVariantMap preencherFill READ unreadable WRITE readPreencherFill)

public:
    template <class Value>
    struct Record {
        bool ativo = false;
        bool doEstadoAtual = true; ///< False jumps to `inicio` first, before the delay.
        Value inicio{};
        Value destino{};
        double tempo = 0;  ///< Seconds; for a fill, the size of a step.
        double espera = 0; ///< Seconds of delay.
        Ease tipo = Ease::Linear;
    };
    using Escala = Record<Vec2>;
    using Rotacao = Record<double>; ///< Degrees in the world.
    using Fill = Record<double>;
    struct Posicao : Record<Vec2> {
        bool eRect =
            false; ///< An interface rectangle's position: the routine does not wait for it.
    };
    struct Alphapublic : Record<double> {
        bool imagemRaw = false;
    };

    /// The node that is animated; the component's own unless the scene names another.
    SCENE_NODE(Node, go)
    Escala escala;
    Posicao posicao;
    Rotacao rotacao;
    Alphapublic varAlpha;
    Fill preencherFill;
    /// The position routine starts itself again after each run.
    SCENE_VALUE_AS(bool, Loop, loop, false)
    /// Each run of the position routine switches this node's polygon collider on, and off after it.
    SCENE_VALUE_AS(bool, PolygonColliderOff, polygonColliderOff, false)

    Routine fun_escala();
    Routine fun_posicao();
    Routine fun_rotacao();
    Routine fun_alpha(bool ocultarObj);
    Routine fun_fill();

    /// With y counted from the top of the screen.

protected:
    void onEnable() override { playActiveRecords(); }
    void onStart() override { playActiveRecords(); }

private:
    void playActiveRecords();
    void switchPolygonCollider(bool on);

    static QVariantMap unreadable() { return {}; }
    void readEscala(const QVariantMap& fields);
    void readPosicao(const QVariantMap& fields);
    void readRotacao(const QVariantMap& fields);
    void readVarAlpha(const QVariantMap& fields);
    void readPreencherFill(const QVariantMap& fields);
};

} // namespace varnel
