#include "app/login/animacao_menu.h"

#include "app/login/acoes_menu.h"
#include "app/login/sign_in.h"

namespace varnel {
namespace {

constexpr double growSeconds = 0.3;
/// In the order of formElements().
constexpr std::array growDelaySeconds{0.0, 0.2, 0.3, 0.4, 0.5};
constexpr double entryFadeSeconds = 1;

} // namespace

SCENE_TYPE(AnimacaoMenu)

QList<Control> AnimacaoMenu::formElements() const {
    return {TxtEmail, TxtSenha, BtnEsqueceuSenha, BtnEntrar, BtnCriarConta};
}

void AnimacaoMenu::TelaLogin() {
    if (!account::isLoginSaved())
        return showForm();
    logDebug(SeForProfessor() ? "PROFESSOR" : "ALUNO");
    start(SeForProfessor() ? AnimacaoEntrar() : Logar());
}

void AnimacaoMenu::showForm() {
    PnlLogin.show();
    if (!std::exchange(isButtonBound_, true))
        BtnEntrar.onClick(this, [this] { scriptAcoesMenu->clickBotaoEntrar(); });
    auto delay = growDelaySeconds.begin();
    for (const Control& element : formElements())
        IZorvTween->IniciarTweenEscala(element, growSeconds, *delay++, {1, 1}, Ease::EaseInOutBack);
}

void AnimacaoMenu::ResetarTelaLogin() {
    PnlLogin.setPosition({0, 0});
    for (const Control& element : formElements())
        element.setScale({0, 0});
}

bool AnimacaoMenu::SeForProfessor() const {
    return !account::record().isPupil();
}

void AnimacaoMenu::gravaTipoUsuario() {
    prefs::setString("tipoUsuario", account::record().type());
}

Routine AnimacaoMenu::Logar() {
    const std::optional<QString> password = account::savedPassword();
    if (!password) {
        logWarning("The saved password cannot be decrypted");
        co_return fallBackToForm();
    }
    TelaLoad.show();
    const SignIn attempt = co_await signIn(account::userName(), *password);
    TelaLoad.hide();

    if (attempt.outcome == SignIn::Outcome::Refused) {
        fallBackToForm();
        co_return scriptAcoesMenu->showAlert(refusalMessage);
    }
    // With no connection, or a reply that is not a record, the pupil enters on what is stored.
    if (attempt.outcome == SignIn::Outcome::Accepted)
        account::storeBooks(attempt.record);
    co_await AnimacaoEntrar();
}

void AnimacaoMenu::fallBackToForm() {
    account::setLoginSaved(false);
    showForm();
}

Routine AnimacaoMenu::AnimacaoEntrar() {
    account::setLoginSaved(true);
    for (const Control& element : formElements()) {
        element.setInteractable(false);
        tween::crossFade(element, 0, entryFadeSeconds);
    }
    tween::crossFade(PnlLogin, 0, entryFadeSeconds);
    gravaTipoUsuario();
    co_await seconds(entryFadeSeconds);
    scenes::load("menuLogado");
}

} // namespace varnel
