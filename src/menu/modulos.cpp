/*
 * Takes the user from the chosen book to one of its modules. The activities first ask whether the
 * Adventure is wanted, the audio player is added over this scene, and the Lab is loaded only after
 * a probe of the internet. The two panels are shown alternately, and goBack uses the visible one
 * to tell whether to return to the modules or leave for the menu.
 */
#include "menu/modulos.h"

#include "app/language.h"
#include "menu/connection.h"
#include "menu/loading.h"
#include "platform/settings.h"
#include "progress/keys.h"
#include "shared/books.h"

namespace varnel {
namespace {

constexpr int activitiesModule = 1;
constexpr int audioModule = 2;
constexpr int adventureGame = 1;
constexpr int videoButton = 2;
constexpr int bookWithVideos = 10;

constexpr Translated offlineMessage{
    "Para acessar este módulo o dispositivo deve estar conectado à internet.",
    "To access this module, the device must be connected to the internet.",
    "Para acceder a este módulo, el dispositivo debe estar conectado a Internet."};

} // namespace

SCENE_TYPE(modulos)

void modulos::onCreate() {
    const int book = prefs::getInt("livroEscolhido");
    bookTitle.setText(books::title(book));
    // The index counts from 0, so 2 is the third button. It survives only for book 10.
    if (book != bookWithVideos)
        BotoesModulos.value(videoButton).destroy();
}

void modulos::defineModulo(int id) {
    if (id == activitiesModule)
        askForGameType(true);
    else if (id == audioModule)
        scenes::add("player");
    else
        start(iniciarLab());
}

void modulos::askForGameType(bool isAsked) {
    telaTipoDeJogo.setActive(isAsked);
    telaModulos.setActive(!isAsked);
}

void modulos::defineTipoDeJogo(int id) {
    const bool withAdventure = id == adventureGame;
    // Recorded before Sincronia is added, so the choice is already in place when that scene
    // starts.
    progress::setWithAdventure(withAdventure);
    logDebug(withAdventure ? "Ir para o Adventure" : "Ir apenas para as atividades");
    giveWayTo("Sincronia");
}

void modulos::giveWayTo(const QString& scene) {
    // Added before the other is unloaded, so that a scene remains even if Modulos was the only
    // one.
    scenes::add(scene);
    scenes::unload("Modulos");
}

void modulos::goBack() {
    telaTipoDeJogo.isActive() ? askForGameType(false) : voltaMenu();
}

void modulos::voltaMenu() {
    painelLoading.show();
    // The panel has to carry a Loading_Simples with an IZorvTween on the same node. The scene
    // changes only when its bar has filled.
    painelLoading.component<Loading_Simples>()->IniciarLoading();
}

Routine modulos::iniciarLab() {
    const HttpReply reply = co_await menu::probeInternet(TelaLoading);
    // Only the part after the last slash, for the log: "a/b/ping.txt" gives "ping.txt".
    const QString site = settings().probeAddress.section('/', -1);
    // Tests for a network error and not for ok(), as checkConnection does, so the two need not
    // agree on every reply.
    if (reply.isNetworkError()) {
        logDebug(site + ": Error: " + reply.error);
        TelaInternet.show();
        TelaInternet.setText(offlineMessage.text());
    } else {
        logDebug(site + ":\nReceived: " + reply.body);
        scenes::load("LAB");
    }
}

} // namespace varnel
