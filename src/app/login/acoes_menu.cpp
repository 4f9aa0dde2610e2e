#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"
#include "app/login/sign_in.h"

namespace varnel {
namespace {

constexpr Translated noBookMessage{"Livro não cadastrado.", "Book not registered.",
                                   "Libro no registrado."};
constexpr double textFadeSeconds = 1;

} // namespace

SCENE_TYPE(AcoesMenu)

Routine AcoesMenu::Logar() {
    const QString user = txtLogUser.text();
    const QString password = txtLogPassword.text();
    TelaLoad.show();
    const SignIn attempt = co_await signIn(user, password);
    TelaLoad.hide();

    if (attempt.outcome != SignIn::Outcome::Accepted)
        co_return showAlert(attempt.isRefusedAtForm() ? refusalMessage : noConnectionMessage);
    account::storeRecord(attempt.record);
    if (attempt.record.isPupil() && !seLivroCadastrado(attempt.record.text()))
        co_return showAlert(noBookMessage);

    tween::crossFade(Alerta, 0, textFadeSeconds);
    Alerta.setText({});
    fadeTypedTexts(0);
    SalvarLogin(attempt.record.text(), user, password);
    if (co_await fetchAvatarName())
        animacaoMenu->start(animacaoMenu->AnimacaoEntrar());
    else
        offerAnotherTry();
}

bool AcoesMenu::seLivroCadastrado(const QString& resposta) {
    const LoginRecord record(resposta);
    account::storeBooks(record);
    bool hasAllowedBook = false;
    for (const LoginRecord::Book& book : record.books()) {
        logDebug("Registered book: " + book.name);
        if (isAllowedBook(book.id)) {
            logDebug("Allowed book: " + book.id);
            hasAllowedBook = true;
        }
    }
    return hasAllowedBook;
}

void AcoesMenu::SalvarLogin(const QString& resposta, const QString& usuario, const QString& senha) {
    account::saveLogin(LoginRecord(resposta), usuario, senha);
}

void AcoesMenu::showAlert(const Translated& message) {
    numIdioma = languageIndex();
    tween::crossFade(Alerta, 1, 0);
    Alerta.setText(message.in(numIdioma));
    Alerta.show();
}

void AcoesMenu::fadeTypedTexts(double toAlpha) {
    txtLogUser.fadeText(toAlpha, textFadeSeconds);
    txtLogPassword.fadeText(toAlpha, textFadeSeconds);
}

Task<bool> AcoesMenu::fetchAvatarName() {
    const Answer answer =
        co_await Command("pega_avatar").with("id_aluno", account::userId()).send();
    logDebug(answer ? answer.payload : answer.error);
    if (!answer.payload.contains('|'))
        co_return false;
    prefs::setString("NomeAvatar", answer.payload.section('|', 1, 1));
    co_return true;
}

/// The login is saved but the screen stays. Without this the form would look empty and dead.
void AcoesMenu::offerAnotherTry() {
    fadeTypedTexts(1);
    showAlert(noConnectionMessage);
}

} // namespace varnel
