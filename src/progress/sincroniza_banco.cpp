#include "progress/sincroniza_banco.h"

#include "progress/hand_off.h"
#include "progress/keys.h"
#include "progress/store.h"

namespace varnel {
namespace {

constexpr double openingSeconds = 3;
/// Whatever the school does, the pupil waits no longer than this, the opening included; the
/// screen then goes on with what it has, as it does offline, and what was not confirmed is sent on
/// the next visit.
constexpr double longestWaitSeconds = 40;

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
    const RoutineHandle download = start(progress::synchronise());
    const double giveUpAt = gameClock().time() + longestWaitSeconds - openingSeconds;
    const auto isDoneOrLate = [download, giveUpAt] {
        return !download.isRunning() || gameClock().time() >= giveUpAt;
    };
    co_await until(isDoneOrLate);
    if (download.isRunning())
        logDebug("The school is too slow: going on with the progress kept here");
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
