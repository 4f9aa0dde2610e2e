#pragma once

#include "shared/izorv_tween.h"

namespace varnel {

class AcoesMenu;

/// The panels and animations of the login screen.
class AnimacaoMenu : public Component {
    Q_OBJECT

public:
    SCENE_LINK(AcoesMenu, scriptAcoesMenu)
    SCENE_LINK_AS(varnel::IZorvTween, IZorvTween, launcher)

    // The form and the entry: animacao_menu.cpp
    SCENE_NODE_AS(Node, PnlLogin, pnlLogin)
    SCENE_NODE_AS(Control, TxtEmail, txtEmail)
    SCENE_NODE_AS(Control, TxtSenha, txtSenha)
    SCENE_NODE_AS(Button, BtnEsqueceuSenha, btnEsqueceuSenha)
    SCENE_NODE_AS(Button, BtnEntrar, btnEntrar)
    SCENE_NODE_AS(Button, BtnCriarConta, btnCriarConta)
    SCENE_NODE_AS(Node, TelaLoad, telaLoad)

    /// Enters with the saved login, or shows the form.
    Q_INVOKABLE void TelaLogin();
    /// Readies the form to appear again.
    Q_INVOKABLE void ResetarTelaLogin();
    Q_INVOKABLE bool SeForProfessor() const;
    Q_INVOKABLE void gravaTipoUsuario();
    /// Signs a saved pupil in again.
    Routine Logar();
    Routine AnimacaoEntrar();

    // The panels that AcoesMenu brings over the form
    SCENE_NODE_AS(Node, PnlRecuperarSenha, pnlRecuperarSenha)
    SCENE_NODE_AS(Node, PnlAviso, pnlAviso)
    SCENE_NODE(Node, pnlAvisoFundo)
    SCENE_NODE(Node, pnlCriarConta1)
    SCENE_NODE(Node, pnlCriarConta2)
    SCENE_NODE(Node, pnlCriarConta3)
    SCENE_NODE(Node, pnlCriarConta4)

    // The opening and the moving background: animacao_menu_opening.cpp
    SCENE_NODE_AS(Node, PnlAbertura, pnlAbertura)
    SCENE_NODE(Node, fundoNuvem)
    SCENE_NODES_AS(Node, NuvensDireita, nuvensDireita)
    SCENE_NODES_AS(Node, NuvensEsquerda, nuvensEsquerda)
    SCENE_NODE_AS(Node, PnlBalaoPrincipal, pnlBalaoPrincipal)
    SCENE_NODE_AS(Node, PnlBalao, pnlBalao)
    SCENE_NODE_AS(Node, PnlBalao2, pnlBalao2)
    SCENE_NODE_AS(Node, PnlBalao3, pnlBalao3)
    SCENE_NODE_AS(Node, TxtOrvo, txtOrvo)
    SCENE_NODE_AS(Node, TxtVarnel, txtVarnel)
    SCENE_NODE_AS(Node, TxtTrilo, txtTrilo)
    SCENE_NODE_AS(Node, PnlLoadBarra, pnlLoadBarra)
    SCENE_NODE_AS(Image, LoadBarra, loadBarra)
    SCENE_NODE_AS(Node, LoadBorda, loadBorda)
    SCENE_NODE(Node, chao1)
    SCENE_NODE(Node, chao2)

    /// Parts the clouds of one side ("direita" or the left), or sends them off the screen.
    Q_INVOKABLE void moverNuvemInicial(const QString& posicaoPainelNuvem, bool sumirDaTela);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    QList<Control> formElements() const;
    void showForm();
    void fallBackToForm();

    Routine playOpening();
    void launchArrivals();
    void launchDepartures();
    void driftClouds();
    Routine bobGround();

    QList<Node> NuvensAnimadas;
    bool IniciarAnimacao = false;
    bool podeAnimarChao = true;
    bool isButtonBound_ = false;
};

} // namespace varnel
