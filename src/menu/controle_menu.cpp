/*
 * Sets up the book menu when it is created and opens its overlays once the internet has been
 * probed. onCreate publishes the component through `instance`, copies the login record into the
 * shared `Aluno` and starts two routines: one keeps `inMenu` current, the other uploads reports
 * and then asks the school for data. Until the school has answered, the figures show a stand-by
 * avatar picked by gender alone.
 */
#include "menu/controle_menu.h"

#include "app/account.h"
#include "app/avatars.h"
#include "menu/connection.h"
#include "progress/keys.h"
#include "progress/progress_services.h"
#include "shared/estatico.h"

#include <stdexcept>

namespace varnel {
namespace {

/// The menu itself and a children's activity over its map.
constexpr int mostScenesOnTheMap = 2;

const ResetOnExit reset{[] {
    ControleMenu::Aluno = {};
    ControleMenu::Avatar = {};
    ControleMenu::inMenu = false;
    ControleMenu::clicado = false;
}};

} // namespace

SCENE_TYPE(ControleMenu)

ControleMenu::User ControleMenu::Aluno;

void ControleMenu::onCreate() {
    instance = this;
    prefs::setString(progress::bookAndPupilKey("viuAnimacao"), "nao");
    VerificaSom();
    // Has to come before vejaGravaDados, whose avatar request sends `Aluno.id`.
    readUser();
    start(Tempo());
    start(vejaGravaDados());
    showAvatar();
}

// A field that is not a number turns into 0, and so does `Sexo`, whose default of 1 is overwritten
// here.
void ControleMenu::readUser() {
    const LoginRecord record = account::record();
    Aluno = {.id = record.id().toInt(),
             .Email = record.email(),
             .Sexo = record.gender().toInt(),
             .Unidade = record.schoolId().toInt()};
    prefs::setInt("idPais", record.countryId().toInt());
}

void ControleMenu::showAvatar() {
    const bool isBoy = prefs::getString("sexo") == "1";
    avatarRosto.setSource(QString("Imagens/capacetePersonagem") + (isBoy ? '1' : '2'));
    // The nodes are switched before showFigures runs, because it skips inactive ones. A stored "1"
    // activates figure 0 and head 1; any other value activates figure 1 and head 2.
    avatares.value(0).setActive(isBoy);
    avatares.value(1).setActive(!isBoy);
    showFigures(1); // The gender's first avatar wears the same head.
}

void ControleMenu::showChosenAvatar() {
    avatarRosto.setSource(avatars::head(prefs::getString("sexo"), Avatar.Classe));
    showFigures(Avatar.Classe);
}

void ControleMenu::showFigures(int number) {
    const QString figure = avatars::figure(prefs::getString("sexo"), number);
    for (const Node& shown : avatares)
        if (shown.isActiveSelf())
            Image(shown).setSource(figure);
    avatarPanelFigure.setSource(figure);
}

Routine ControleMenu::Tempo() {
    while (true) {
        co_await seconds(1);
        // Polled once a second, so readers of `inMenu` may see a value about that old. Two loaded
        // scenes still count as the free map; a third sets the flag.
        inMenu =
            Menu.isActive() || DidaticosTela.isActive() || scenes::count() > mostScenesOnTheMap;
    }
}

Routine ControleMenu::checkInternetConnection(std::function<void(bool)> action) {
    return menu::checkConnection(loadInternet, std::move(action));
}

void ControleMenu::openOverlay(const QString& templateName, Node& overlay) {
    // The overlays share one probe, so a second tap is ignored while the first is being answered,
    // whichever overlay it asks for.
    if (probe_.isRunning())
        return;
    // `overlay` is captured by reference and written after this method has returned, so callers
    // must pass a lasting object, as they do with the static Node members. The name is copied
    // because the caller's string is a temporary.
    probe_ = start(checkInternetConnection([this, templateName, &overlay](bool isConnected) {
        // Meanwhile the user may have closed the side menu and chosen a book, which would cover
        // the overlay with the book's modules.
        const bool isStillAsked = Menu.isActive() && scenes::loaded().endsWith(node().sceneName());
        if (!isConnected)
            menu::showOffline(TelaSemInternet, mensagemInternet);
        else if (isStillAsked)
            overlay = instantiate(templateName);
    }));
}

void ControleMenu::ChamaPlayer() {
    ESTATICO::Adventure = GAME;
    scenes::add("player");
}

bool ControleMenu::SeForProfessor() const {
    return !account::record().isPupil();
}

QString ControleMenu::CodParaLivro(int livro) {
    return ProgressServices::CodParaLivro(livro);
}

void ControleMenu::CodParaLivro() {
    throw std::logic_error("CodParaLivro needs a book id");
}

} // namespace varnel
