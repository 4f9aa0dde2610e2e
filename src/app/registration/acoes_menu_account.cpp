#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"
#include "app/registration/pending.h"
#include "app/registration/rules.h"
#include "app/service/command.h"

namespace varnel {
namespace {

using namespace registration;

constexpr Translated noCode{"Insira o código.", "Enter the code.", "Ingrese el código."};
constexpr Translated usedCode{"Código já usado.", "Code already used.", "Código ya usado."};
constexpr Translated unknownCode{"Código não encontrado.", "Code not found.",
                                 "Código no encontrado"};

constexpr Translated noName{"Insira um nome de usuário.", "Enter a username.",
                            "Ingrese un nombre de usuario."};
constexpr Translated shortName{"Nome muito curto.", "Very short name.", "Nombre muy corto."};
constexpr Translated takenName{"Este nome de usuário já existe.", "This username already exists.",
                               "Este nombre de usuário já existe."};

constexpr Translated noDate{"Insira a data de aniversário", "Enter birthday",
                            "Introduce cumpleaños"};
constexpr Translated badDate{"Insira uma data válida.", "Enter a valid date.",
                             "Ingrese una fecha válida."};

constexpr Translated noPasswords{"Preencha os dois campos com sua senha.",
                                 "Fill in both fields with your password.",
                                 "Rellene ambos campos con su contraseña."};
constexpr Translated noPassword{"Insira uma senha.", "Enter a password.",
                                "Ingrese una contraseña."};
constexpr Translated noConfirmation{"Reescreva sua senha.", "Rewrite your password.",
                                    "Reescribe tu contraseña."};
constexpr Translated differentPasswords{
    "O campo Confirmar Senha está diferente do campo Senha.",
    "The Confirm Password field is different from the Password field.",
    "El campo Confirmar contraseña es diferente del campo Contraseña."};

constexpr Translated noEmail{"Insira seu E-mail.", "Enter your E-mail.",
                             "Ingrese su correo electrónico."};
constexpr Translated badEmail{"Insira um E-mail válido.", "Please enter a valid email.",
                              "Por favor ingrese un correo electrónico válido."};

} // namespace

Routine AcoesMenu::validaCadastro() {
    cadastrarCamposOK = {};
    ValidaSenha();
    ValidaEmail();
    ValidaDataNascimento();
    co_await BuscaUsuarioExistente();
    co_await verficaCodigoExiste();

    const bool userHasLeft = !animacaoMenu->pnlCriarConta2.isActive();
    if (userHasLeft || !std::ranges::all_of(cadastrarCamposOK, std::identity()))
        co_return;
    SalvarCadastro(codigoCadastro.text(), nomeCadastro.text(), dataNasciCadastro.text(),
                   senhaCadastro.text(), eMailCadastro.text());
    animacaoMenu->pnlCriarConta2.hide();
    animacaoMenu->pnlCriarConta3.show();
}

void AcoesMenu::SalvarCadastro(const QString& codigo, const QString& nome, const QString& data,
                               const QString& senha, const QString& email) {
    prefs::setString(pending::code, codigo);
    prefs::setString(pending::userName, nome);
    prefs::setString(pending::birthDate, data);
    prefs::setString(pending::email, email);
    pendingPassword_ = senha;
}

void AcoesMenu::ValidaSenha() {
    const QString password = senhaCadastro.text();
    const QString confirmation = senhaConfirmCadastro.text();
    tint(senhaCadastro, !password.isEmpty());
    if (confirmation.isEmpty())
        fail(Password, senhaConfirmCadastro, password.isEmpty() ? noPasswords : noConfirmation);
    else if (password.isEmpty())
        fail(Password, senhaCadastro, noPassword);
    else if (password != confirmation)
        fail(Password, senhaConfirmCadastro, differentPasswords);
    else
        pass(Password, senhaConfirmCadastro);
}

void AcoesMenu::ValidaEmail() {
    const QString address = eMailCadastro.text();
    if (isEmailAddress(address))
        pass(Email, eMailCadastro);
    else
        fail(Email, eMailCadastro, address.isEmpty() ? noEmail : badEmail);
}

void AcoesMenu::ValidaDataNascimento() {
    const QString date = dataNasciCadastro.text();
    if (isBirthDate(date))
        pass(BirthDate, dataNasciCadastro);
    else
        fail(BirthDate, dataNasciCadastro, date.isEmpty() ? noDate : badDate);
}

Routine AcoesMenu::BuscaUsuarioExistente() {
    const QString name = nomeCadastro.text();
    if (!isLongEnoughName(name))
        co_return fail(UserName, nomeCadastro, name.isEmpty() ? noName : shortName);

    const Answer answer = co_await Command("existe").with("usuario", name).send();
    if (answer.payload.isEmpty()) {
        cadastrarCamposOK[UserName] = false;
        logDebug("The user name could not be checked. " + answer.error);
    } else if (answer.payload.startsWith('0')) {
        pass(UserName, nomeCadastro);
    } else {
        fail(UserName, nomeCadastro, takenName);
        alertasCadastro.value(UserName).setText(takenName.text()); // In the language of now.
    }
}

Routine AcoesMenu::verficaCodigoExiste() {
    const QString code = codigoCadastro.text();
    if (code.isEmpty())
        co_return fail(Code, codigoCadastro, noCode);

    const Answer answer = co_await Command("veja_codigo").with("codigo", code).send();
    const QStringList parts = answer.payload.split('*');
    if (answer.payload.isEmpty()) {
        cadastrarCamposOK[Code] = false;
        logDebug("The code could not be checked. " + answer.error);
    } else if (parts.first() == "0") {
        refuseCode(parts.size() > 1);
    } else {
        acceptCode(parts.first(), parts.value(1));
    }
}

void AcoesMenu::acceptCode(const QString& email, const QString& teacherFlag) {
    pass(Code, codigoCadastro);
    eMailCadastro.setText(email);
    guardaSeProf = teacherFlag;
}

void AcoesMenu::refuseCode(bool isUsed) {
    cadastrarCamposOK[Code] = false;
    alertasCadastro.value(Code).setText((isUsed ? usedCode : unknownCode).in(numIdioma));
    if (isUsed)
        tint(codigoCadastro, false);
    eMailCadastro.setText({});
}

void AcoesMenu::tint(const Node& field, bool isValid) const {
    field.set("tint", isValid ? corCadastroValido : corCadastroInvalido);
}

void AcoesMenu::pass(Check check, const Node& field) {
    cadastrarCamposOK[check] = true;
    alertasCadastro.value(check).setText({});
    tint(field, true);
}

void AcoesMenu::fail(Check check, const Node& field, const Translated& alert) {
    cadastrarCamposOK[check] = false;
    alertasCadastro.value(check).setText(alert.in(numIdioma));
    tint(field, false);
}

} // namespace varnel
