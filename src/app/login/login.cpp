#include "app/login/login.h"

#include "app/login/sign_in.h"
#include "platform/device/device.h"

namespace varnel {
namespace {
constexpr auto mainScene = "principal";
}

SCENE_TYPE(login)

void login::onCreate() {
    for (const QString& line : device::describe())
        logDebug(line);
    if (account::isLoginSaved())
        scenes::load(mainScene);
    btLogin.onClick(this, [this] { entrar(); });
}

Routine login::Logar() {
    const QString user = txtLogUser.text();
    const QString password = txtLogPassword.text();
    const SignIn attempt = co_await signIn(user, password);
    if (attempt.outcome == SignIn::Outcome::Accepted) {
        SalvarLogin(attempt.record.text(), user, password);
        scenes::load(mainScene);
        co_return;
    }
    Alerta.setText(attempt.isRefusedAtForm() ? "Senha ou usuário incorreto"
                                             : "Sem conexão com a internet");
    Alerta.show();
}

void login::SalvarLogin(const QString& resposta, const QString& usuario, const QString& senha) {
    account::saveLogin(LoginRecord(resposta), usuario, senha);
}

Routine login::enviaEmailRecuperacao() {
    const QString address = prefs::getString("email");
    const Answer answer = co_await requestRecoveryMail(address);
    logDebug(answer ? answer.payload : answer.error);
}

} // namespace varnel
