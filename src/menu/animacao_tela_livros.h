#pragma once

#include "platform/platform.h"
#include "shared/books.h"

namespace varnel {

class BloquearClick;
class IZorvTween;

/// The shelf of the book menu, with the menu's opening, its side menu and its avatar panel.
class AnimacaoTelaLivros : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, txtLivros)
    SCENE_NODE(Node, pnlChaoPrincipal)
    SCENE_NODE(Node, pnlCeu)
    SCENE_NODE(Node, pnlAguarde)
    SCENE_NODE_AS(Node, PnlLoading, pnlLoading)
    SCENE_NODE(Node, pnlHUD)
    SCENE_NODE_AS(Node, BtnMenu, btnMenu)
    SCENE_NODE(Node, baseHUD)
    SCENE_NODE(Node, scvLivros)
    /// Names of templates; the first is the cover.
    SCENE_VALUE(QStringList, btnLivrosRef, {})
    SCENE_VALUE_AS(QList<int>, ListaIdLivros, listaIdLivros, books::ids())
    SCENE_NODES_AS(Node, ListaLivrosParaAnimar, listaLivrosParaAnimar)

    SCENE_NODE_AS(Node, PnlFundo, pnlFundo)
    SCENE_NODE_AS(Node, PnlBaseMenu, pnlBaseMenu)
    SCENE_NODE_AS(Node, BtnFecharMenu, btnFecharMenu)
    SCENE_NODE(Button, btnAudioPlayer)
    SCENE_NODE_AS(Node, BtnBanSom, btnBanSom)

    SCENE_NODE(Node, loadInternet)
    SCENE_NODE_AS(Node, TelaSemInternet, telaSemInternet)
    SCENE_NODE(Label, mensagemInternet)

    SCENE_VALUE(bool, iniciarAnimacao, false)
    SCENE_VALUE(bool, podeAnimarLivro, false)

    Q_INVOKABLE void SelecionouLivro(int id);
    Q_INVOKABLE void IniciarLoading();
    Q_INVOKABLE bool SeLivroCadastrado(int index) const;
    /// Teachers, coordinators and users of type "C" see every book.
    Q_INVOKABLE bool SeForProfessor() const;

    // The side menu and the panels: animacao_tela_livros_panels.cpp
    Q_INVOKABLE void AbrirMenu();
    Q_INVOKABLE void FecharMenu();
    /// Opens "pnlAvatar" once the device is known to be online, and no other panel.
    Q_INVOKABLE void AbrirPainel(QObject* pnl);
    Q_INVOKABLE void FecharPainel(QObject* pnl);
    Q_INVOKABLE void BloquearDesbloquearSom(bool ehParaBloquear);
    /// Does nothing: the experience bar is ControleMenu's.
    Q_INVOKABLE void barraExp(double /*expPct*/) {}
    Routine checkInternetConnection(std::function<void(bool)> action);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Routine iniciarTela();
    Routine preencherLivros();
    bool isOnShelf(int index) const;
    Node createCover(int id);
    Routine AnimarLivros();
    Routine animarSelecaoLivros(int id);
    Routine fecharMenu();

    Link<IZorvTween> launcher_;
    Link<BloquearClick> bloquearClick;
    RoutineHandle closing_;
};

} // namespace varnel
