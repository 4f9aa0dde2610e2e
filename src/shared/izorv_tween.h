#pragma once

#include "shared/zorv_tween.h"

namespace varnel {

/// The tween launcher that a screen keeps on its control node. Each call animates `go` to `destino`
/// over `tempo` seconds, after `espera` seconds. Nothing is reported back and no call stops
/// another. A call still waiting is dropped when the launcher's node is deactivated.
class IZorvTween : public Component {
    Q_OBJECT

public:
    void IniciarTweenEscala(const Node& go, double tempo, double espera, Vec2 destino, Ease tipo);
    void IniciarTweenPosition(const Node& go, double tempo, double espera, Vec2 destino, Ease tipo);
    /// `destino` is in degrees.
    void IniciarTweenRotacao(const Node& go, double tempo, double espera, double destino,
                             Ease tipo);
    /// Activates `go` when the delay ends. It fades only if `ehRawImage` matches its kind.
    void IniciarTweenAlpha(const Node& go, double tempo, double espera, double destino,
                           bool doEstadoAtual, double valorInicio, bool ocultarObj,
                           bool ehRawImage);
    /// Fills from empty to full in steps of `tempo`.
    void IniciarTweenFill(const Node& go, double tempo, double espera, double destino);

private:
    ZorvTween& newRecord(const Node& go);
    void launch(Routine routine);

    std::shared_ptr<ZorvTween> zorvTween; ///< The latest call's record.
};

} // namespace varnel
