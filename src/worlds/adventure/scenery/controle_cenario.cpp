/*
 * Builds a stage's scenery piece by piece: part 1 on creation, then one more part for each marker
 * that is set to bring one in. A marker loads its template as the player enters, and its routine
 * builds the new part and destroys an old one two seconds later.
 */
#include "worlds/adventure/scenery/controle_cenario.h"

#include "platform/physics/collider.h"
#include "worlds/adventure/script_geral_adv.h"

namespace varnel {

namespace {

constexpr double insertionSeconds = 2;

} // namespace

SCENE_TYPE(FirstScenery)
SCENE_TYPE(ControleCenario)

void FirstScenery::onCreate() {
    if (const auto first = SceneryTemplate::load(SceneryTemplate::path(1, stage)))
        first->instantiate(node());
}

void ControleCenario::onPlayerEnter() {
    // With its colliders off, the marker cannot be entered again and build the same part twice.
    for (Collider* collider : node().components<Collider>())
        collider->setEnabled(false);
    paraInstanciar = SceneryTemplate::load(
        SceneryTemplate::path(numParteCenariIntancia, ScriptGeralAdv::GetNumFaseAtual()));
    start(insereCenario3());
}

Routine ControleCenario::insereCenario3() {
    co_await seconds(insertionSeconds);
    if (vaiInstanciar) {
        if (!paraInstanciar) {
            logWarning(QString("The stage has no scenery part %1").arg(numParteCenariIntancia));
            // Leaving here skips the removal too, so the old part stays when the new one could not
            // be loaded.
            co_return;
        }
        const Node part = paraInstanciar->instantiate(Node::find("CenarioInstanciado"));
        if (scriptPrincipal)
            scriptPrincipal->adoptSounds(part);
    }
    Node::find(SceneryTemplate::nodeName(idParteRemovida)).destroy();
}

} // namespace varnel
