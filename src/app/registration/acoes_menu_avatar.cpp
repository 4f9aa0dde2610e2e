#include "app/login/acoes_menu.h"

#include "app/login/animacao_menu.h"
#include "app/registration/pending.h"
#include "app/registration/rules.h"
#include "app/service/command.h"

namespace varnel {
namespace {

using namespace registration;

constexpr Translated noAvatar{"Escolha um avatar.", "Choose an avatar.", "Elige un avatar."};
constexpr Translated noName{"Insira um nome para o avatar.", "Enter a name for the avatar.",
                            "Ingrese un nombre para el avatar."};
constexpr Translated shortName{"O nome do avatar está muito curto", "Avatar name is too short",
                               "El nombre del avatar es demasiado corto"};
constexpr Translated takenName{"Este nome de avatar já existe.", "This avatar name already exists.",
                               "Este nombre de avatar ya existe."};

} // namespace

void AcoesMenu::clickMeninoOuMenina(const QString& genero) {
    const bool isBoy = genero == "1";
    const Node& otherSet = isBoy ? avataresF : avataresM;
    otherSet.hide();
    otherSet.setScale({0, 0});
    (isBoy ? avataresM : avataresF).show();
    generoAvatar = isBoy ? "1" : "2";
    defineAvatar(0);
}

void AcoesMenu::defineAvatar(int classe) {
    classeAvatarSelecionada = classe;
    emit avatarChanged();
}

void AcoesMenu::resetAvatarChoice() {
    avataresM.hide();
    avataresF.hide();
    avatarValidado = false;
    generoAvatar.clear();
    defineAvatar(0);
}

Routine AcoesMenu::validaCadastro2() {
    co_await validaNomeAvatar();
    ValidaAvatar();
    if (avatarValidado && nomeAvatarValidado) {
        animacaoMenu->pnlCriarConta3.hide();
        animacaoMenu->pnlCriarConta4.show();
    }
}

Routine AcoesMenu::validaNomeAvatar() {
    const QString name = nomeAvatarCadastro.text();
    if (!isLongEnoughName(name))
        co_return refuseAvatarName(name.isEmpty() ? noName : shortName);

    const QString query = avatarCountQuery(name);
    const Answer answer =
        co_await Command("select").with("select", query).with("campo", "conta").send();
    nomeAvatarValidado = answer.payload.startsWith('0');
    if (nomeAvatarValidado) {
        alertaNomeAvatar.setText({});
        tint(nomeAvatarCadastro, true);
    } else if (answer.payload.isEmpty()) {
        logDebug("The avatar name could not be checked. " + answer.error);
    } else {
        refuseAvatarName(takenName);
    }
}

void AcoesMenu::refuseAvatarName(const Translated& alert) {
    nomeAvatarValidado = false;
    alertaNomeAvatar.setText(alert.in(numIdioma));
    tint(nomeAvatarCadastro, false);
}

void AcoesMenu::ValidaAvatar() {
    avatarValidado = classeAvatarSelecionada > 0 && !generoAvatar.isEmpty();
    alertaEscolhaAvatar.setText(avatarValidado ? QString() : noAvatar.in(numIdioma));
    if (!avatarValidado)
        return;
    SalvarCadastro2(nomeAvatarCadastro.text(), classeAvatarSelecionada, generoAvatar);

    const bool isTeacher = guardaSeProf == "S";
    if (isTeacher)
        clickCompartilhar(false);
    btCompartilhar.setActive(!isTeacher);
    titulocompartilhar.setActive(!isTeacher);
}

void AcoesMenu::SalvarCadastro2(const QString& nome, int classe, const QString& genero) {
    prefs::setString(pending::avatarName, nome);
    prefs::setInt(pending::avatarNumber, classe);
    prefs::setString(pending::gender, genero);
}

} // namespace varnel
