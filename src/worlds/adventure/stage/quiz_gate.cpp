/*
 * Runs a quiz gate, from halting the run to taking an activity's result back. abreTela_DIC_CHA
 * stops the player and the clock and fills the panel; chamaAtv stores the chosen activity's index
 * and adds its scene; completouAtv records the result, refreshes the panel and unloads that scene.
 * veioDoCheckpoint selects which gate's ids and labels are used, and jogandoDidatico, set by
 * chamaAtv and cleared by completouAtv, keeps a second activity from opening.
 */
#include "worlds/adventure/script_geral_adv.h"

#include "progress/hand_off.h"
#include "progress/keys.h"
#include "progress/report_queue.h"
#include "progress/store.h"
#include "worlds/adventure/character/player.h"
#include "worlds/adventure/stage/gates.h"

namespace varnel {

using progress::Property;

namespace {

constexpr auto btDic_img = "Imagens/btAzul";
constexpr auto btCha_img = "Imagens/btRocho";

bool isCompleted(const QString& id) {
    const Property list =
        gates::isDictation(id) ? Property::dicsCompletos : Property::chasCompletos;
    return progress::isDone(progress::value(list), gates::listEntry(id));
}

QStringList labelsOf(int book, const QStringList& ids) {
    QStringList labels;
    for (const QString& id : ids)
        labels.append(gates::label(book, id));
    return labels;
}

} // namespace

void ScriptGeralAdv::montaRotulosBTDicCha() {
    const int book = progress::chosenBook();
    // The panel can open more than once and the loop only appends, so the tables must be emptied
    // first.
    idChaDicA = idChaDicB = rotulosBtDicChaA = rotulosBtDicChaB = {};
    for (int stage = 1; stage <= progress::stageCount; ++stage) {
        idChaDicA.append(gates::activityIds(book, stage, gates::Gate::checkpoint));
        idChaDicB.append(gates::activityIds(book, stage, gates::Gate::finish));
        rotulosBtDicChaA.append(labelsOf(book, idChaDicA.last()));
        rotulosBtDicChaB.append(labelsOf(book, idChaDicB.last()));
    }
}

QStringList ScriptGeralAdv::ofOpenGate(const GateTable& gateA, const GateTable& gateB) const {
    // value() gives an empty list, and so no buttons, when faseAtual has no row.
    return (veioDoCheckpoint ? gateA : gateB).value(faseAtual - 1);
}

void ScriptGeralAdv::abreTela_DIC_CHA() {
    if (telaDicCha.isActive())
        return;
    desabilitaPlayer();
    paraTempo = true;
    stopRoutines();
    scriptPlayer->standStill();

    telaDicCha.show();
    btReabreDicCha.hide();
    montaRotulosBTDicCha();
    showGateButtons();
    atualizaTelaDicCha();
    // Removes the handler of an earlier opening, so that one press closes the panel once.
    btFechaDicCha.removeHandlers();
    btFechaDicCha.onClick(this, [this] { fechaTela_Dic_Cha(); });
}

void ScriptGeralAdv::showGateButtons() {
    const QStringList ids = ofOpenGate(idChaDicA, idChaDicB);
    const QStringList labels = ofOpenGate(rotulosBtDicChaA, rotulosBtDicChaB);
    quantBotoes = static_cast<int>(ids.size());
    for (int index = 0; index < botoesDicCha.size(); ++index) {
        const Button& button = botoesDicCha[index];
        // A gate may have fewer activities than there are buttons: "D0 D1" shows two of three.
        button.setActive(index < quantBotoes);
        if (index >= quantBotoes)
            continue;
        const QString& id = ids[index];
        button.setText(labels[index]);
        button.removeHandlers();
        // The id is captured by value because `ids` is gone by the time the button is pressed.
        button.onClick(this, [this, id] { chamaAtv(id); });
        Image(button.child("face")).setSource(gates::isDictation(id) ? btDic_img : btCha_img);
    }
}

void ScriptGeralAdv::atualizaTelaDicCha() {
    const QStringList ids = ofOpenGate(idChaDicA, idChaDicB);
    for (int index = 0; index < ids.size(); ++index)
        checkDicCha.value(index).setActive(isCompleted(ids[index]));
    btSelecionaAdv.setText(veioDoCheckpoint ? "CONTINUE" : "SELECT ADVENTURE");
    // The way on opens only when each activity of this gate is done; a gate without ids counts as
    // done.
    btSelecionaAdv.setInteractable(std::ranges::all_of(ids, isCompleted));
    obeySoundSwitch();
}

void ScriptGeralAdv::fechaTela_Dic_Cha() {
    for (const Node& tick : std::as_const(checkDicCha))
        tick.hide();
    telaDicCha.hide();
    if (chegouFinalFaseAdv)
        btReabreDicCha.show();
    else
        resumeRun();
}

void ScriptGeralAdv::abreTelaSelecionaAdv() {
    // One button serves both gates: after the finish it leads to the choice of stages, at the
    // checkpoint it resumes the run.
    if (!veioDoCheckpoint)
        return showStageChoice();
    telaDicCha.hide();
    resumeRun();
    retornaSomAdv();
}

void ScriptGeralAdv::chamaAtv(const QString& id) {
    // Sets the flag and reads its old value in one step, so a second press while an activity is
    // open does nothing.
    if (std::exchange(jogandoDidatico, true))
        return;
    paraSomAdventure();
    numLicao = gates::activityIndex(progress::chosenBook(), id);
    for (const Button& button : std::as_const(botoesDicCha))
        button.setInteractable(false);
    // Stored before the scene is added; markPassed reads the index back when the result arrives.
    progress::setActivityIndex(numLicao);
    scenes::add(gates::isDictation(id) ? "Dictation" : "Challenge");
}

void ScriptGeralAdv::liberaBotoesDicCha() {
    // All of them: the next gate may show more buttons than this one.
    for (const Button& button : std::as_const(botoesDicCha))
        button.setInteractable(true);
}

void ScriptGeralAdv::completouAtv(const QString& tipo, int pontos) {
    if (!instance)
        return logWarning("No stage is loaded to take the activity's result");
    jogandoDidatico = false;
    // Must come before atualizaTelaDicCha, which reads the completion lists to set the ticks and
    // the continue button.
    instance->markPassed(tipo, pontos);
    instance->atualizaTelaDicCha();
    instance->retornaSomAdv();
    instance->closeActivity();
    instance->liberaBotoesDicCha();
    instance->start(GravaRelatorio());
}

void ScriptGeralAdv::markPassed(const QString& tipo, int pontos) {
    const std::optional<Property> list =
        progress::markPassed(tipo, pontos, progress::activityIndex(), true);
    // Cleared after activityIndex() has been read, and before the early return, so that a result
    // that enters no list clears it too.
    progress::clearHandOff();
    if (!list)
        return;
    start(progress::send(*list));
    gravaAdvFaseCompletada();
}

void ScriptGeralAdv::closeActivity() {
    // If the stage's own scene was loaded last, no activity lies on top of it, and unloading the
    // newest would take away the stage itself.
    if (!scenes::loaded().endsWith(node().sceneName()))
        scenes::unloadNewest();
}

void ScriptGeralAdv::gravaAdvFaseCompletada() {
    // Stages count from 1 and entries from 0: finishing stage 2 sets entry 1.
    progress::setDone(Property::adventureFaseCompleta, GetNumFaseAtual() - 1);
    // The entry is set even with no stage loaded, but sending it needs an instance to run the
    // routine.
    if (instance)
        instance->start(progress::send(Property::adventureFaseCompleta));
}

Routine ScriptGeralAdv::GravaRelatorio() {
    return progress::uploadReports(progress::Sender::stage);
}

} // namespace varnel
