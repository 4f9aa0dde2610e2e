#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"
#include "app/login/sign_in.h"
#include "app/registration/pending.h"

namespace varnel {
namespace {

using namespace registration;

constexpr auto unfinished = "nao";
constexpr auto succeeded = "sim";
constexpr auto avatarRefused = "avatarJaExiste";

constexpr Translated successTitle{"PARABÉNS!", "CONGRATULATIONS!", "FELICIDADES!"};
constexpr Translated successText{"Dados gravados com sucesso.", "Data successfully recorded.",
                                 "Datos grabados con éxito."};
constexpr Translated failureTitle{"FALHA NO CADASTRO", "REGISTRATION FAILURE", "FALLA DE REGISTRO"};
constexpr Translated usedCode{
    "Seu código já foi utilizado para o cadastro, tente recuperar a senha.",
    "Your code has already been used for registration, try to recover the password.",
    "Su código ya se ha utilizado para el registro, intente recuperar la contraseña."};
constexpr Translated wrongCode{"Possivelmente seu código está incorreto, verifique na sua escola.",
                               "Possibly your code is incorrect, check with your school.",
                               "Posiblemente su código sea incorrecto, consulte con su escuela."};
constexpr Translated usedAvatarName{"Este nome de avatar já esta sendo usado.",
                                    "This avatar name is already in use.",
                                    "Este nombre de avatar ya está en uso."};

/// A step that gets no payload ends the submission, and only the log tells why.
Task<Answer> submit(Command step) {
    const Answer answer = co_await step.send();
    if (!answer) {
        logDebug(answer.error);
        logDebug((answer.isRefusal() ? refusalMessage : noConnectionMessage).portuguese);
    }
    co_return answer;
}

} // namespace

void AcoesMenu::clickCompartilhar(bool ehCompartilhar) {
    BtnSimOn.setActive(ehCompartilhar);
    BtnNaoOn.setActive(!ehCompartilhar);
    podeCompartilhar = ehCompartilhar;
}

void AcoesMenu::clickNivel(int nivel) {
    nivelSelecionado = nivel;
    for (int level = 0; level < botoesNivel.size(); ++level)
        botoesNivel[level].set("tint", level == nivel ? corCadastroValido : corAvatarDesativado);
}

void AcoesMenu::finalizaCadastro() {
    btSalvarCadastro.setInteractable(false);
    SalvarCadastro3(podeCompartilhar ? "1" : "2", nivelSelecionado);
    start(gravaDadosCadastro());
}

void AcoesMenu::SalvarCadastro3(const QString& compartilhar, int nivel) {
    prefs::setString(pending::shares, compartilhar);
    prefs::setString(pending::level, QString::number(nivel));
}

Routine AcoesMenu::gravaDadosCadastro() {
    cadastroComSucesso = unfinished;
    idAluno.clear();
    const bool hasAccount = co_await createAccount();
    if (!hasAccount)
        co_return;
    const bool knowsId = co_await learnAccountId();
    if (knowsId)
        co_await createAvatar();
}

Task<bool> AcoesMenu::createAccount() {
    Command command("cadastra");
    command.with("cpf", prefs::getString(pending::birthDate))
        .with("codigo", prefs::getString(pending::code))
        .with("usuario", prefs::getString(pending::userName))
        .with("senha", pendingPassword_)
        .with("email", prefs::getString(pending::email))
        .with("compartilhar", prefs::getString(pending::shares))
        .with("nivel", prefs::getString(pending::level))
        .with("sexo", prefs::getString(pending::gender));
    const Answer answer = co_await submit(command);
    if (answer.payload == "0")
        showOutcome(failureTitle, usedCode);
    co_return answer.payload == "1" || answer.payload == "-1"; // "-1": made by an earlier try.
}

Task<bool> AcoesMenu::learnAccountId() {
    const Command command = loginCommand(prefs::getString(pending::userName), pendingPassword_);
    const Answer answer = co_await submit(command);
    const QString id = LoginRecord(answer.payload).id();
    if (id == "0") {
        showOutcome(failureTitle, wrongCode);
        co_return false;
    }
    idAluno = id;
    co_return bool(answer);
}

Routine AcoesMenu::createAvatar() {
    Command command("cadastra_avatar");
    command.with("id_aluno", idAluno)
        .with("nome", prefs::getString(pending::avatarName))
        .with("classe", prefs::getInt(pending::avatarNumber))
        .with("evolucao", 0);
    const Answer answer = co_await submit(command);
    if (answer.payload.startsWith('1')) {
        cadastroComSucesso = succeeded;
        pendingPassword_.clear();
        showOutcome(successTitle, successText);
    } else if (answer) {
        cadastroComSucesso = avatarRefused;
        showOutcome(failureTitle, usedAvatarName);
    }
}

void AcoesMenu::showOutcome(const Translated& title, const Translated& text) {
    tituloMensCadastroTXT.setText(title.in(numIdioma));
    mensagCadastroTXT.setText(text.in(numIdioma));
    mensagemCadastro.show();
    emit outcomeShown();
}

void AcoesMenu::fechaMensagemCadastro() {
    mensagemCadastro.hide();
    if (cadastroComSucesso == unfinished)
        return;
    // The user may have stepped back while the replies were on their way.
    AnimacaoMenu& screen = *animacaoMenu;
    for (const Node& panel : {screen.pnlCriarConta1, screen.pnlCriarConta2, screen.pnlCriarConta3,
                              screen.pnlCriarConta4})
        panel.hide();
    if (cadastroComSucesso == succeeded) {
        screen.ResetarTelaLogin();
        screen.TelaLogin();
    } else {
        // The way on from the avatar panel must end at a finish button that works.
        resetAvatarChoice();
        btSalvarCadastro.setInteractable(true);
        screen.pnlCriarConta3.show();
    }
}

} // namespace varnel
