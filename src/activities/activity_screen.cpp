/*
 * Holds the steps shared by two kinds of activity: it reads the chosen book and lesson from the
 * saved progress on creation, stores results under names that depend on the kind, and passes the
 * points back once. `onCreate` must run before the other methods, which use the numbers and start
 * time it sets.
 */
#include "activities/activity_screen.h"

#include "platform/scene/camera.h"
#include "progress/click_seleciona_didatico.h"
#include "progress/hand_off.h"
#include "progress/keys.h"
#include "progress/report_queue.h"
#include "worlds/adventure/script_geral_adv.h"

namespace varnel {

void ActivityScreen::onCreate() {
    // A second camera means that another scene is open beneath, so this scene gives up its own.
    if (Component::findAll<Camera>().size() > 1)
        camera.destroy();
    numeroEscolhidoOrvo = progress::chosenBook();
    numLivro = prefs::getInt("idLivroSolvi");
    numLicao = progress::activityIndex();
    horaDeInicioAtv = ProgressServices::gravaHora();
}

void ActivityScreen::keepBestScore(int score) const {
    const QString kind = tipoGame == DICTATION ? "DICTATION" : "CHALLENGE";
    // Lessons count from 0 here but from 1 in the key, so `numLicao` 0 is stored under "_Comp1".
    const QString key = progress::bookAndPupilKey(kind + "_Comp" + QString::number(numLicao + 1));
    if (score > prefs::getInt(key))
        prefs::setInt(key, score);
}

void ActivityScreen::keepHandOff(int points) const {
    progress::keepHandOff(tipoGame == DICTATION ? "D" : "C", points);
}

void ActivityScreen::queueReport(const QString& label, double score) const {
    using enum progress::Activity;
    progress::queueReport(tipoGame == DICTATION ? dictation : challenge, label, score,
                          horaDeInicioAtv);
}

void ActivityScreen::handOff(int points) {
    // A second hand-off would close the screen beneath as well.
    if (std::exchange(isHandedOff_, true))
        return;
    const QString letter = tipoGame == DICTATION ? "D" : "C";
    if (progress::isWithAdventure())
        ScriptGeralAdv::completouAtv(letter, points);
    else
        ClickSelecionaDidatico::completouAtvSemAdv(letter, points);
}

void ActivityScreen::giveUp() {
    logWarning(
        QString("There is no activity %1 in the book at position %2").arg(numLicao).arg(numLivro));
    handOff(0);
}

} // namespace varnel
