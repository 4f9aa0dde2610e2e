#include "progress/sincroniza_banco.h"

#include "progress/hand_off.h"
#include "progress/keys.h"
#include "progress/store.h"

namespace varnel {
namespace {

constexpr double openingSeconds = 3;

const ResetOnExit reset{[] { SincronizaBanco::numeroEscolhidoOrvo.clear(); }};

} // namespace

SCENE_TYPE(SincronizaBanco)

void SincronizaBanco::onCreate() {
    const int book = progress::chosenBook();
    numeroEscolhidoOrvo = QString::number(book);
    prefs::setInt("idLivroSolvi", int(TodosIDsLivros.indexOf(book)));
    prefs::setInt("livroEscolhido", book);
    Sincroniza();
}

Routine SincronizaBanco::PegaBanco() {
    co_await seconds(openingSeconds);
    progress::applyLeftHandOff(); // Before the download, which merges it and sends it.
    co_await progress::synchronise();
    scenes::add(prepareNextScene());
    scenes::unload("Sincronia");
    stopRoutines(); // A second download must not leave a second time.
}

QString SincronizaBanco::prepareNextScene() {
    constexpr auto started = progress::Property::jaJogouAdventure;
    if (!progress::isWithAdventure())
        return "SelecionaDidaticos";
    if (!progress::storedValue(started).isEmpty())
        return "faseA" + QString::number(progress::currentStage());
    progress::set(started, "S"); // The stage sends it.
    txtWait.setText({});
    return "faseA1";
}

} // namespace varnel
