#pragma once

#include "platform/platform.h"

namespace varnel {

/// The loading screen's animation: clouds part, the logo grows and a bar fills. It needs an
/// IZorvTween on its own node.
class LoadingAnimation : public Component {
    Q_OBJECT

public:
    SCENE_NODE_AS(Node, LogoOrvo, logoOrvo)
    /// Exactly four.
    SCENE_NODES_AS(Node, ListaNuvens, listaNuvens)
    SCENE_NODE_AS(Node, LoadBorda, loadBorda)
    SCENE_NODE_AS(Image, LoadBarra, loadBarra)

    Q_INVOKABLE void IniciarLoading();

protected:
    /// The bar is full.
    virtual void acabouAniBarraLoad() = 0;
};

/// The way from the shelf to the module choice, which is added over the book menu.
class Loading : public LoadingAnimation {
    Q_OBJECT

public:
    SCENE_NODE(Node, cameraMenuLogado)
    SCENE_NODES(Node, desabilitaEmGame)
    SCENE_NODE_AS(Node, Game, game)

    Q_INVOKABLE void Modulos();
    Q_INVOKABLE void Sincro();
    /// Loads the bottom scene anew.
    Q_INVOKABLE void VoltaGame();

protected:
    void acabouAniBarraLoad() override { start(leave()); }

private:
    Routine leave();
};

/// Ends with a scene loaded alone.
class Loading_Simples : public LoadingAnimation {
    Q_OBJECT

public:
    SCENE_VALUE_AS(QString, NomeCena, nomeCena, {})

protected:
    void acabouAniBarraLoad() override { scenes::load(NomeCena); }
};

} // namespace varnel
