/*
 * Moves between stages and the screens around them. The stage number is kept in the progress
 * store, and the scene to add is named after the current stage. Stage numbers start at 1, while
 * the list of completed stages is indexed from 0.
 */
#include "worlds/adventure/script_geral_adv.h"

#include "progress/store.h"

namespace varnel {

using progress::Property;

namespace {

bool isStageCompleted(int stage) {
    return progress::isDone(progress::value(Property::adventureFaseCompleta), stage - 1);
}

} // namespace

void ScriptGeralAdv::showStageChoice() {
    TelaSelecionaAdv.show();
    // Entry 0 is skipped, so index and stage number agree: 3 gives miniaturaFaseA3 once that stage
    // is completed, and miniaturaTrancadaFaseA3 before.
    for (int number = 1; number < SelAdventureOBJs.size(); ++number) {
        const Button& thumbnail = SelAdventureOBJs[number];
        const bool isOpen = isStageCompleted(number);
        const QString picture = isOpen ? "miniaturaFaseA" : "miniaturaTrancadaFaseA";
        Image(thumbnail.child("face")).setSource("Imagens/" + picture + QString::number(number));
        if (isOpen)
            thumbnail.setInteractable(true);
    }
}

Routine ScriptGeralAdv::carregaNovoAdventure(int numAdv) {
    progress::set(Property::faseAtual, QString::number(numAdv));
    start(progress::send(Property::faseAtual));
    co_await iniciaAdventure(true);
}

Routine ScriptGeralAdv::iniciaAdventure(bool perdeuAdv) {
    if (!instance)
        co_return;
    // A replay or a newly chosen stage passes true and leaves the activity alone.
    if (!perdeuAdv)
        instance->closeActivity();
    scenes::unload(instance->node().sceneName());
    scenes::add(QString("faseA%1").arg(progress::currentStage()));
}

void ScriptGeralAdv::abreVideoFinal() {
    scenes::load("VideoFinal");
}

void ScriptGeralAdv::irParaOMenuLivros() {
    scenes::load("Modulos");
}

bool ScriptGeralAdv::retornaSeFaseCompletada() {
    return isStageCompleted(GetNumFaseAtual());
}

int ScriptGeralAdv::numeroLivro() {
    return prefs::getInt("livroEscolhido");
}

int ScriptGeralAdv::GetNumFaseAtual() {
    return prefs::getInt(progress::nameOf(Property::faseAtual));
}

} // namespace varnel
