#pragma once

#include "platform/platform.h"

namespace varnel {

/// The adult gate: an overlay that names three digits in words and goes away when they are tapped
/// in that order. What the scene puts beneath it is what it guards.
class URLCodigo : public Component {
    Q_OBJECT

public:
    static constexpr double animationSeconds = 0.7;

    SCENE_NODE(Node, telaControlePais)
    SCENE_NODE(Node, painelCodigo)
    /// The name of each ends with its digit.
    SCENE_NODES(Button, botoes)
    SCENE_NODE(Label, textoNumeros)
    SCENE_NODE(Label, txtSelecione)
    SCENE_NODE(Label, txtAdultos)

    Q_INVOKABLE void abreTelaControlePais();
    Q_INVOKABLE void carregaNumerosPais();
    Q_INVOKABLE void clicaNumeros(QObject* btNumero);
    /// Closes with the animation.
    Q_INVOKABLE void finaliza();
    /// Closes at once.
    Q_INVOKABLE void finaliza2();
    /// Opens the school's portal in the browser.
    Q_INVOKABLE void abreLink();
    Q_INVOKABLE void finalAniPainelCodPais() {}

    Routine TempoDeTweenAbre();
    Routine TempoDeTweenFecha();
    /// Unlocks the digits after `tempo` seconds.
    Routine TempoSomeBts(double tempo);

    /// No animation is running, so the gate may be opened.
    bool podeFechar = true;
    bool taAberta = false;

private:
    void animate(Routine animation);
    void scalePanelTo(Vec2 scale) const;
    void refuseAnswer();
    void forgetQuestion();
    void hideOverlay();

    QList<int> combinacaoDeNumeros{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QString numSorteados; ///< The answer; empty once the gate is closing.
    QString numDigitados;
    bool podeClicar = true;
    int numIdioma = 0;
    RoutineHandle animation_;
};

} // namespace varnel
