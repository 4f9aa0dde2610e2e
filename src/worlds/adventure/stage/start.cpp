/*
 * Brings a stage to life: gathers its sounds and buttons, fades the cover and starts the
 * countdown. onCreate() silences the sources if the sound is off. onStart() hands over to
 * askWhetherPlayed(), which prepares the progress lists on a first play and then waits in
 * aguardoInicial() before the clock runs. audiosourceAdv is the shared list through which the
 * sound is switched off and on.
 */
#include "worlds/adventure/script_geral_adv.h"

#include "platform/audio/audio_source.h"
#include "progress/store.h"
#include "shared/estatico.h"
#include "shared/sound_switch.h"
#include "worlds/adventure/character/player.h"

namespace varnel {

using progress::Property;

namespace {

constexpr double firstFadeSeconds = 5;
constexpr double secondFadeSeconds = 2;
constexpr double startDelaySeconds = 2;
constexpr double bannerSeconds = 2;

// Both are static and outlive a stage's scene; onStart() resets just the star count.
const ResetOnExit reset{[] {
    ScriptGeralAdv::numEstrelas = 0;
    ScriptGeralAdv::jogandoDidatico = false;
}};

} // namespace

SCENE_TYPE(ScriptGeralAdv)

void ScriptGeralAdv::onCreate() {
    instance = this;
    // Before the music comes to life, so that not a note of it is heard with the sound off.
    for (AudioSource* source : Component::findAll<AudioSource>())
        audiosourceAdv.append(source);
    obeySoundSwitch();
}

void ScriptGeralAdv::onStart() {
    if (ESTATICO::pnlHUD)
        ESTATICO::pnlHUD.show();
    for (const Node& button : obj_botoesDicCha.children())
        botoesDicCha.append(button);
    montaRotulosBTDicCha();

    AudioSourceEstrela = Node::find("Estrela").component<AudioSource>();
    txtEstrelas = Node::find("numEstrelaTXT");
    scriptPlayer = Player.component<varnel::Player>();
    numEstrelas = 0;
    gameOverInfoTxt.setText({});
    adoptSounds(node().parent());

    // Stored before askWhetherPlayed() sends it.
    progress::set(Property::faseAtual, QString::number(faseAtual));
    fadeCover(firstFadeSeconds);
    levelTxt.setText(QString("STAGE: %1").arg(faseAtual));
    start(askWhetherPlayed());
}

/// Without an answer the stage goes on with the copies on the device.
Routine ScriptGeralAdv::askWhetherPlayed() {
    const Answer played = co_await progress::read(Property::jaJogouAdventure);
    // A missing answer must not count as a first play, or a lost connection would start the lists
    // afresh. An answer with an empty payload does count.
    if (played && played.payload.isEmpty())
        beginFirstPlay();
    start(progress::send(Property::faseAtual));
    fadeCover(secondFadeSeconds);
    insereBestScore();
    co_await aguardoInicial();
}

void ScriptGeralAdv::beginFirstPlay() {
    // Any text would do, as askWhetherPlayed() tests for an empty payload.
    progress::set(Property::jaJogouAdventure, "S");
    start(progress::send(Property::jaJogouAdventure));
    for (const Property list : progress::adventureLists) {
        progress::startAfresh(list);
        start(progress::send(list));
    }
    start(progress::send(Property::dicsCompletos));
    start(GraveKQBanco(progress::nameOf(Property::faseAtual), "1"));
}

void ScriptGeralAdv::fadeCover(double duration) {
    preto.show();
    // The second call covers the stage fully again, however far the first fade has come.
    preto.setAlpha(1);
    tween::crossFade(preto, 0, duration);
}

void ScriptGeralAdv::insereBestScore() {
    // For stage 2, "40|59|12" gives 59. A list that is too short gives an empty label.
    bestScoreTxt.setText(progress::value(Property::bestScore).split('|').value(faseAtual - 1));
}

Routine ScriptGeralAdv::aguardoInicial() {
    co_await seconds(startDelaySeconds);
    // A second countdown beside a running one would take the time down twice as fast. paraTempo is
    // not cleared here, so a countdown halted during the delay stays halted.
    pendingTick_.stop();
    pendingTick_ = start(tempo());
    textoGO.show();
    co_await seconds(bannerSeconds);
    textoGO.hide();
}

void ScriptGeralAdv::paraSomAdventure() {
    for (const Link<AudioSource>& source : std::as_const(audiosourceAdv))
        if (source)
            source->setEnabled(false);
}

void ScriptGeralAdv::retornaSomAdv() {
    if (!soundSwitch::isOn())
        return;
    for (const Link<AudioSource>& source : std::as_const(audiosourceAdv))
        if (source)
            source->setEnabled(true);
}

void ScriptGeralAdv::adoptSounds(const Node& part) {
    for (AudioSource* source : part.componentsBelow<AudioSource>())
        audiosourceAdv.append(source);
    obeySoundSwitch();
}

void ScriptGeralAdv::obeySoundSwitch() {
    if (!soundSwitch::isOn())
        paraSomAdventure();
}

} // namespace varnel
