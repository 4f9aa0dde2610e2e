/*
 * Turns the character's contact with an area into a stage event. PlayerTrigger filters contacts by
 * tag and passes them to onPlayerEnter(), where subclasses end the run, finish it, count a star or
 * load the bottom scene.
 */
#include "worlds/adventure/stage/triggers.h"

#include "worlds/adventure/script_geral_adv.h"
#include "worlds/adventure/tags.h"

namespace varnel {

namespace {

constexpr double restartSeconds = 3;

void reloadBottomScene() {
    scenes::load(scenes::loaded().value(0));
}

} // namespace

SCENE_TYPE(areaGameOver)
SCENE_TYPE(Rio)
SCENE_TYPE(completouAdv)
SCENE_TYPE(Estrela)
SCENE_TYPE(ReiniciaFase)
SCENE_TYPE(LevelRestart)
SCENE_TYPE(GameOver)
SCENE_TYPE(telaComandosNoJogo)

void PlayerTrigger::onTriggerEnter(Collider& other) {
    if (tags::isPlayer(other))
        onPlayerEnter();
}

void StageTrigger::onCreate() {
    scriptPrincipal = Node::find("Script").component<ScriptGeralAdv>();
}

void areaGameOver::onCreate() {
    // The base class finds the stage manager; without this call, contact would do nothing.
    StageTrigger::onCreate();
    node().setAlpha(0);
}

void areaGameOver::onPlayerEnter() {
    if (scriptPrincipal)
        scriptPrincipal->GameOver();
}

void completouAdv::onPlayerEnter() {
    // After a game over the body still moves for a moment and could reach the finish.
    if (!scriptPrincipal || scriptPrincipal->isGameOver())
        return;
    particula.show();
    start(scriptPrincipal->completouFaseAdventure());
}

void Estrela::onPlayerEnter() {
    // Further contacts before the star is gone must not count it again.
    if (std::exchange(coletou, true))
        return;
    instantiate(brilho, node().parent()).setPosition(node().position());
    ScriptGeralAdv::contEstrelas();
    node().destroy();
}

void ReiniciaFase::onPlayerEnter() {
    reloadBottomScene();
}

Routine GameOver::ReiniciaCena() {
    co_await seconds(restartSeconds);
    reloadBottomScene();
}

void telaComandosNoJogo::fechaTelaControles() {
    gameClock().setTimeScale(1);
    Node::find("TelaComandos").destroy();
}

void telaComandosNoJogo::onDestroy() {
    gameClock().setTimeScale(1);
}

} // namespace varnel
