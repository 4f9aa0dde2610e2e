#include "worlds/map/chama_didaticos.h"

#include "app/language.h"
#include "menu/controle_menu.h"
#include "platform/physics/collider.h"
#include "shared/zorv_tween.h"
#include "worlds/map/library.h"
#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {

constexpr auto kindKey = "gameTipo";
constexpr auto numberKey = "gameAtual";
constexpr double leaveSeconds = 1.5;

children::ActivityId chosenActivity() {
    return {children::kindNamed(prefs::getString(kindKey)), children::chosenBook(),
            prefs::getInt(numberKey)};
}

} // namespace

SCENE_TYPE(ChamaDidaticos)
SCENE_TYPE(Titulos)

void ChamaDidaticos::choose(const children::ActivityId& activity) {
    prefs::setString(kindKey, children::kindName(activity.kind));
    prefs::setInt(numberKey, activity.number);
}

void ChamaDidaticos::onEnable() {
    idiomaSelecionado = languageIndex();
    logDebug("Language of the activity panel: " + QString::number(idiomaSelecionado));
    ColisorPersona = movimentacao::Personagem.component<BoxCollider>();
}

void ChamaDidaticos::AtualizaTitulos() {
    const children::ActivityId id = chosenActivity();
    const children::Activity* activity = children::book(id.book).activity(id.kind, id.number);
    if (!activity)
        return;
    isChallenge_ = id.kind == children::Kind::challenge;
    picture_ = activity->picture;
    bestScore_ = children::bestScore(id);
    emit shown();
    if (idiomaSelecionado < 0 || idiomaSelecionado >= std::ssize(activity->title))
        return;
    Titulo.setText(activity->title[idiomaSelecionado]);
    logDebug("Activity title: " + Titulo.text());
}

void ChamaDidaticos::switchCharacter(bool on) {
    if (ColisorPersona)
        ColisorPersona->setEnabled(on);
}

void ChamaDidaticos::Chama() {
    if (leaving_.isRunning())
        return;
    switchCharacter(false);
    ControleMenu::inMenu = true;
    children::openScene(chosenActivity().sceneName());
    leaving_ = start(leave());
}

void ChamaDidaticos::Volta() {
    if (leaving_.isRunning())
        return;
    switchCharacter(true);
    ControleMenu::inMenu = false;
    leaving_ = start(leave());
}

Routine ChamaDidaticos::leave() {
    movimentacao::ParaCaminhada = true;
    animaSai->setEnabled(true);
    co_await seconds(leaveSeconds);
    movimentacao::ParaCaminhada = true;
    animaSai->setEnabled(false);
    objAnima.setScale({1, 1});
    objAnima.setAlpha(1);
    if (scenes::count() == 1) {
        // Closed, or the activity did not load. The menu would take a second to notice.
        ControleMenu::inMenu = false;
        switchCharacter(true);
    }
    objAnima.hide();
}

void Titulos::onEnable() {
    if (chamaDidaticos)
        chamaDidaticos->AtualizaTitulos();
}

} // namespace varnel
