#pragma once

#include "platform/platform.h"

// Small behaviours that any screen of the menu may carry.

namespace varnel {

/// A help button and its hints.
class botaoAjuda : public Component {
    Q_OBJECT

public:
    /// Shows a hidden hint and hides a shown one.
    Q_INVOKABLE void mostraDica(QObject* imagem);
    Q_INVOKABLE void fechaTela() { Node::find("pnlFundoAjuda").hide(); }
};

/// A lesson's title and its way back.
class LicaoPrincipal : public Component {
    Q_OBJECT

public:
    SCENE_VALUE_AS(QString, TituloLicao, tituloLicao, {})

    Q_INVOKABLE void btnVoltar(const QString& Cena) { scenes::load(Cena); }

protected:
    void onCreate() override;
};

/// Fits its node, a scroll view at the top of a screen, to the distance between two elements.
class AdaptaScrollview : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, elementA)
    SCENE_NODE(Node, elementB)

protected:
    void onCreate() override { start(fit()); }

private:
    Routine fit();
};

} // namespace varnel
