/*
 * Opens and closes the side menu by scaling its parts, and opens the avatar panel after a
 * connection check. ControleMenu::inMenu changes as soon as a movement begins, not when it ends.
 * Opening and closing share the closing_ handle, through which AbrirMenu cancels a closing that is
 * still under way.
 */
#include "menu/animacao_tela_livros.h"

#include "menu/connection.h"
#include "menu/controle_menu.h"
#include "shared/bloquear_click.h"
#include "shared/izorv_tween.h"

namespace varnel {
namespace {

constexpr double unfoldSeconds = 0.5;
constexpr double foldSeconds = 0.2;
constexpr double buttonGrowSeconds = 0.25;
constexpr double buttonShrinkSeconds = 0.5;
constexpr double closingSeconds = 0.4;

} // namespace

void AnimacaoTelaLivros::AbrirMenu() {
    // A closing left running would hide PnlFundo under the menu that has just been opened again.
    closing_.stop();
    ControleMenu::inMenu = true;
    PnlFundo.show();
    tween::killAll(BtnFecharMenu); // It goes on shrinking for a moment after the menu has closed.
    launcher_->IniciarTweenEscala(BtnFecharMenu, buttonGrowSeconds, 0, {1, 1}, Ease::EaseInOutBack);
    launcher_->IniciarTweenEscala(PnlBaseMenu, unfoldSeconds, 0, {1, 1}, Ease::Linear);
    // Without a node named "Adventure", the menu opens and no clicks are blocked.
    if (!Node::find("Adventure"))
        return;
    bloquearClick->LoadLista();
    bloquearClick->BloquearClicks(node());
    // Comes after the blocking, so the player button ends up usable whatever BloquearClicks did to
    // it.
    btnAudioPlayer.setInteractable(true);
}

void AnimacaoTelaLivros::FecharMenu() {
    bloquearClick->LoadLista();
    bloquearClick->DesbloquearClicks();
    // A second call during the closing does not restart the animation.
    if (!closing_.isRunning())
        closing_ = start(fecharMenu());
}

Routine AnimacaoTelaLivros::fecharMenu() {
    ControleMenu::inMenu = false;
    launcher_->IniciarTweenEscala(BtnFecharMenu, buttonShrinkSeconds, foldSeconds, {0, 0},
                                  Ease::EaseOutBounce);
    launcher_->IniciarTweenEscala(PnlBaseMenu, foldSeconds, 0, {0, 1}, Ease::Linear);
    // The menu has folded after 0.2 seconds, but the close button shrinks from 0.2 to 0.7, so it
    // is still moving when PnlFundo is hidden at 0.4.
    co_await seconds(closingSeconds);
    PnlFundo.hide();
    logDebug(QString("ControleMenu.inMenu: ") + (ControleMenu::inMenu ? "True" : "False"));
}

void AnimacaoTelaLivros::AbrirPainel(QObject* pnl) {
    const Node panel(pnl);
    logDebug(panel.name());
    if (panel.name() != "pnlAvatar")
        return;
    // The panel is captured by value because the answer may come after this method has returned.
    start(checkInternetConnection([this, panel](bool isConnected) {
        if (!isConnected)
            return menu::showOffline(TelaSemInternet, mensagemInternet);
        pnlAguarde.show();
        panel.show();
    }));
}

void AnimacaoTelaLivros::FecharPainel(QObject* pnl) {
    pnlAguarde.hide();
    Node(pnl).hide();
}

void AnimacaoTelaLivros::BloquearDesbloquearSom(bool ehParaBloquear) {
    BtnBanSom.setActive(ehParaBloquear);
}

Routine AnimacaoTelaLivros::checkInternetConnection(std::function<void(bool)> action) {
    return menu::checkConnection(loadInternet, std::move(action));
}

} // namespace varnel
