#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"
#include "app/registration/url_codigo.h"

namespace varnel {
namespace {

constexpr Translated avatarTitle{"ESCOLHA SEU AVATAR", "CHOOSE YOUR AVATAR", "ELIGE TU AVATAR"};

void turnPage(const Node& earlier, const Node& later, bool forwards) {
    (forwards ? earlier : later).hide();
    (forwards ? later : earlier).show();
}

} // namespace

void AcoesMenu::AbrirOuFecharPnlCriarConta(bool ehParaAbrir) {
    start(ehParaAbrir ? AbrirPnlCriarConta() : FecharPnlCriarConta());
}

Routine AcoesMenu::AbrirPnlCriarConta() {
    numIdioma = languageIndex();
    clickCompartilhar(true);
    clickNivel(0);
    co_await slideIn(animacaoMenu->pnlCriarConta1);
}

Routine AcoesMenu::FecharPnlCriarConta() {
    return slideOut(animacaoMenu->pnlCriarConta1);
}

void AcoesMenu::AbrirOuFecharPnlCriarConta2(bool ehParaAbrir) {
    tituloEscolhaAvatar.setText(avatarTitle.in(numIdioma));
    if (scriptTelaPais->taAberta) {
        scriptTelaPais->finaliza();
        scriptTelaPais->podeFechar = true;
        start(TempoPraVoltar());
        return;
    }
    turnPage(animacaoMenu->pnlCriarConta1, animacaoMenu->pnlCriarConta2, ehParaAbrir);
    if (ehParaAbrir)
        resetaTelaCadastrar();
}

Routine AcoesMenu::TempoPraVoltar() {
    co_await seconds(URLCodigo::animationSeconds);
    turnPage(animacaoMenu->pnlCriarConta1, animacaoMenu->pnlCriarConta2, false);
}

void AcoesMenu::fechaModalCodigoPais() {
    scriptTelaPais->finaliza2();
    turnPage(animacaoMenu->pnlCriarConta1, animacaoMenu->pnlCriarConta2, false);
}

void AcoesMenu::AbrirOuFecharPnlCriarConta3(bool ehParaAbrir) {
    resetAvatarChoice();
    btSalvarCadastro.setInteractable(true);
    turnPage(animacaoMenu->pnlCriarConta2, animacaoMenu->pnlCriarConta3, ehParaAbrir);
}

void AcoesMenu::AbrirOuFecharPnlCriarConta4(bool ehParaAbrir) {
    btSalvarCadastro.setInteractable(true);
    turnPage(animacaoMenu->pnlCriarConta3, animacaoMenu->pnlCriarConta4, ehParaAbrir);
}

void AcoesMenu::resetaTelaCadastrar() {
    for (const InputField& field :
         {codigoCadastro, dataNasciCadastro, senhaCadastro, senhaConfirmCadastro, nomeCadastro,
          eMailCadastro, nomeAvatarCadastro}) {
        field.setText({});
        tint(field, true);
    }
    for (const Label& alert : alertasCadastro + QList{alertaNomeAvatar, alertaEscolhaAvatar})
        alert.setText({});
    pendingPassword_.clear();
    resetAvatarChoice();
    btSalvarCadastro.setInteractable(true);
}

} // namespace varnel
