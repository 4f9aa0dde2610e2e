/*
 * Restores the saved place on the map and opens the padlock when enough activities are passed.
 * Inicio() reads the saved step, replays the steps up to it, places the character and then starts
 * VejaCadeado(). Steps count from 1, so step n is AcoesGame[n - 1]. reachStep() keeps parou and
 * its stored copy equal.
 */
#include "worlds/map/controle.h"

#include "menu/controle_menu.h"
#include "progress/keys.h"
#include "shared/uteis.h"
#include "worlds/map/detecta_colisao.h"
#include "worlds/map/didatico.h"
#include "worlds/map/jacare.h"
#include "worlds/map/library.h"
#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {

constexpr auto stepSuffix = "atual";
constexpr double restoreDelaySeconds = 1;
constexpr int firstStepPastRiver = 4;
constexpr Vec2 restartPoint{-6.47, 0.75};
constexpr int restartScreen = 1;

constexpr auto padlockShownSuffix = "CadeadoAnimado";
constexpr int activitiesToUnlock = 24;
constexpr int highestActivityNumber = 24;
constexpr double padlockDelaySeconds = 2;
constexpr Vec2 padlockView{-45, -22};
constexpr double panSeconds = 1;
constexpr double padlockViewSeconds = 4;

int passedActivities() {
    int passed = 0;
    // The kinds count separately: number 5 passed in two kinds adds 2.
    for (int number = 1; number <= highestActivityNumber; ++number)
        for (const children::Kind kind : children::kinds)
            passed +=
                children::isPassed(children::bestScore({kind, children::chosenBook(), number}));
    return passed;
}

} // namespace

SCENE_TYPE(Controle)

void Controle::readAcoesGame(const QVariantList& steps) {
    // A second reading replaces the list instead of extending it.
    AcoesGame.clear();
    for (const QVariant& step : steps) {
        const QVariantMap fields = step.toMap();
        AcoesGame.append({detail::nodesFrom<Node>(fields["objetos"].toList()),
                          fields["localInicio"].toPointF(), fields["posAtual"].toInt()});
    }
}

void Controle::onStart() {
    givePanelToMarkers();
    start(Inicio());
}

void Controle::givePanelToMarkers() {
    const auto* menu = Node::find("controleBase").component<ControleMenu>();
    // Without the menu the markers keep the panel they have.
    if (!menu)
        return;
    painelDeTitulos = menu->DidaticosTela;
    jogosDidaticos = Node::findTagged("titulosAdventureZQ");
    for (const Node& marker : std::as_const(jogosDidaticos))
        if (auto* didatico = marker.component<Didatico>())
            didatico->ChamaDidaticos = painelDeTitulos;
}

void Controle::reachStep(int step) {
    parou = step;
    prefs::setInt(progress::bookAndPupilKey(stepSuffix), step);
}

Routine Controle::Inicio() {
    co_await seconds(restoreDelaySeconds);
    parou = prefs::getInt(progress::bookAndPupilKey(stepSuffix));
    // A stored step beyond the list replays what there is. With 3 stored, steps 1, 2 and 3 are
    // replayed and the character is placed by AcoesGame[2].
    for (int step = 1; step <= std::min<qsizetype>(parou, AcoesGame.size()); ++step)
        solve(step, Play::replay);
    // Step 0 and steps beyond the list leave the character where it is.
    if (parou >= 1 && parou <= AcoesGame.size()) {
        placeCharacter(AcoesGame[parou - 1].localInicio, AcoesGame[parou - 1].posAtual);
        if (parou >= firstStepPastRiver && jacare) {
            jacare->lado = 2;
            jacare->mudaLado();
        }
    }
    start(VejaCadeado());
}

void Controle::placeCharacter(Vec2 position, int screen) {
    Personagem.setPosition(position);
    if (auto* contacts = Personagem.component<DetectaColisao>())
        contacts->enterScreen(screen);
}

void Controle::ReiniciarMorte(int parouEste) {
    if (parouEste != 0)
        return;
    solve(1, Play::live);
    placeCharacter(restartPoint, restartScreen);
    if (jacare)
        jacare->moorAt(1);
}

void Controle::CadeadoErr() {
    start(VejaCadeado());
}

Routine Controle::VejaCadeado() {
    co_await seconds(padlockDelaySeconds);
    // Too few passes end this routine for good; CadeadoErr() starts a new check.
    if (passedActivities() < activitiesToUnlock)
        co_return;
    // The child should see it open. And after a scroll that is under way, the map would return to
    // a place between two screens.
    while (movimentacao::isMapCovered() || movimentacao::isCarried())
        co_await nextFrame();
    logDebug("The padlock is open");
    Cadeados.value(0).hide();
    if (prefs::getInt(progress::bookAndPupilKey(padlockShownSuffix)) == 1)
        co_return;
    // Stored before the show's first wait, so a second VejaCadeado(), or a visit after an
    // interrupted show, doesn't repeat it.
    prefs::setInt(progress::bookAndPupilKey(padlockShownSuffix), 1);
    co_await showPadlockOpening();
}

Routine Controle::showPadlockOpening() {
    // Lives until the routine ends, so it spans both pans and the view between them.
    const movimentacao::Carried carried;
    const Vec2 before = MapaParaMover.worldPosition();
    Cadeados.value(1).show();
    tween::worldPosition(MapaParaMover, padlockView, panSeconds);
    co_await seconds(panSeconds);
    uteis::TocarSom(AudioClip::load("Sons/Efeitos/unlock"));
    // The view time includes the pan: 1 second to get there, 3 more on the padlock, then 1 back, 5
    // in all.
    co_await seconds(padlockViewSeconds - panSeconds);
    tween::worldPosition(MapaParaMover, before, panSeconds);
    co_await seconds(panSeconds);
    Cadeados.value(1).hide();
}

void Controle::Volta() {
    scenes::load("menuLogado");
}

} // namespace varnel
