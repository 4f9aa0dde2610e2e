#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"
#include "app/login/sign_in.h"

namespace varnel {
namespace {

constexpr Translated noAddress{"Digite seu email cadastrado.", "Enter your registered email.",
                               "Ingrese su correo electrónico registrado."};
constexpr Translated unknownAddress{"E-mail não cadastrado.", "Email not registered.",
                                    "Correo electrónico no registrado"};
constexpr Translated noticeTitle{"Confira seu email.", "Check your email",
                                 "Revisa tu correo electrónico."};
constexpr Translated noticeText{"Senha enviada com sucesso!", "Password sent successfully!",
                                "Contraseña enviada con éxito!"};

constexpr double shrinkSeconds = 0.5;
constexpr double growSeconds = 0.3;

} // namespace

void AcoesMenu::AbrirOuFecharPnlRecuperarSenha(bool ehParaAbrir) {
    if (ehParaAbrir) {
        inputEmailRecuperaSenha.setText({});
        AlertaRecuperaSenha.setText({});
    }
    const Node panel = animacaoMenu->PnlRecuperarSenha;
    start(ehParaAbrir ? slideIn(panel) : slideOut(panel));
}

Routine AcoesMenu::enviaEmailRecuperacao() {
    numIdioma = languageIndex();
    const QString address = inputEmailRecuperaSenha.text();
    if (address.isEmpty())
        co_return AlertaRecuperaSenha.setText(noAddress.in(numIdioma));

    logDebug("Enviar E-mail para " + address);
    // The cover takes the taps and the keys: each request mails a new password.
    TelaLoad.show();
    const Answer answer = co_await requestRecoveryMail(address);
    TelaLoad.hide();
    if (answer.payload.startsWith('1')) {
        logDebug("sucesso!!!!");
        co_return co_await showRecoveryNotice();
    }
    if (!answer)
        logDebug(answer.error);
    const bool isUnknown = answer || answer.isRefusal();
    logDebug(isUnknown ? "E-mail não cadastrado" : "Sem conexão com a internet");
    AlertaRecuperaSenha.setText((isUnknown ? unknownAddress : noConnectionMessage).in(numIdioma));
}

Routine AcoesMenu::showRecoveryNotice() {
    const Node panel = animacaoMenu->PnlRecuperarSenha;
    const Node noticeCard = animacaoMenu->pnlAvisoFundo;
    IZorvTween->IniciarTweenEscala(noticeCard, shrinkSeconds, 0, {0, 0}, Ease::EaseInOutBack);
    IZorvTween->IniciarTweenEscala(panel, shrinkSeconds, 0, {0, 0}, Ease::EaseInOutBack);
    co_await seconds(shrinkSeconds);

    numIdioma = languageIndex();
    panel.hide();
    tituloConfiraEmail.setText(noticeTitle.in(numIdioma));
    mensagemConfiraEmail.setText(noticeText.in(numIdioma));
    animacaoMenu->PnlAviso.show();
    IZorvTween->IniciarTweenEscala(noticeCard, growSeconds, 0, {1, 1}, Ease::EaseInOutBack);
}

void AcoesMenu::BtnEnviarSenhaOK() {
    animacaoMenu->PnlAviso.hide();
    animacaoMenu->ResetarTelaLogin();
    animacaoMenu->TelaLogin();
}

} // namespace varnel
