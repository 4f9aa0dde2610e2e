#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"

namespace varnel {
namespace {

constexpr double offScreenX = 1500;
constexpr double slideSeconds = 0.2;
constexpr double arrivalDelaySeconds = 0.05;
constexpr double hideAfterSeconds = 0.6;

} // namespace

Routine AcoesMenu::slideIn(Node panel) {
    panel.setScale({1, 1});
    panel.setPosition({offScreenX, 0});
    return slide(animacaoMenu->PnlLogin, -offScreenX, panel);
}

Routine AcoesMenu::slideOut(Node panel) {
    return slide(panel, offScreenX, animacaoMenu->PnlLogin);
}

Routine AcoesMenu::slide(Node leaving, double toX, Node arriving) {
    lastToSlideIn_ = arriving;
    arriving.show();
    IZorvTween->IniciarTweenPosition(leaving, slideSeconds, 0, {toX, 0}, Ease::Linear);
    IZorvTween->IniciarTweenPosition(arriving, slideSeconds, arrivalDelaySeconds, {0, 0},
                                     Ease::Linear);
    co_await seconds(hideAfterSeconds);
    if (leaving != lastToSlideIn_) // A quick user may have called it back already.
        leaving.hide();
}

} // namespace varnel
