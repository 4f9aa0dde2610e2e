/*
 * Shows the chosen activity's title, picture and best score, and opens its scene or closes the
 * panel. choose() leaves the kind and number in the preferences; the book comes from
 * children::chosenBook(). Chama() and Volta() both end in leave(), which runs the exit animation
 * and resets the panel for its next showing. The character's collider and ControleMenu::inMenu are
 * switched together around an open activity.
 */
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
// A book's position here is its row in tituloLicoes: 51 is row 3.
const QList<int> booksByRow{47, 48, 49, 51, 52, 5, 6};

children::ActivityId chosenActivity() {
    return {children::kindNamed(prefs::getString(kindKey)), children::chosenBook(),
            prefs::getInt(numberKey)};
}

QStringList titlesOf(const QList<children::Activity>& activities, DLgs::IDIOMA language) {
    QStringList titles;
    for (const children::Activity& activity : activities)
        titles << activity.title[language];
    return titles;
}

} // namespace

SCENE_TYPE(ChamaDidaticos)
SCENE_TYPE(Titulos)

QStringList ChamaDidaticos::titulosChaDic::column(children::Kind kind, int language) const {
    return kind == children::Kind::challenge
               ? QList{CHA_Titulos_pt, CHA_Titulos_en, CHA_Titulos_es}.value(language)
               : QList{DIC_Titulos_pt, DIC_Titulos_en, DIC_Titulos_es}.value(language);
}

void ChamaDidaticos::onCreate() {
    for (const int id : booksByRow) {
        const children::Book& book = children::book(id);
        // The order must follow the fields of titulosChaDic. The lists share one type, so a swap
        // would compile and show the wrong titles.
        tituloLicoes.append(
            {book.title, titlesOf(book.challenges, DLgs::PORTUGUES),
             titlesOf(book.dictations, DLgs::PORTUGUES), titlesOf(book.challenges, DLgs::INGLES),
             titlesOf(book.dictations, DLgs::INGLES), titlesOf(book.challenges, DLgs::ESPANHOL),
             titlesOf(book.dictations, DLgs::ESPANHOL)});
    }
}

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
    if (booksByRow.contains(id.book))
        numLivroTrilo = int(booksByRow.indexOf(id.book));
    showPictureAndScore(id);

    // Challenge 3 of book 49 in language 0 reads row 2, CHA_Titulos_pt, entry 2. A row, language
    // or number out of range gives an empty title, and the label keeps its text.
    const QString title =
        tituloLicoes.value(numLivroTrilo).column(id.kind, idiomaSelecionado).value(id.number - 1);
    if (title.isEmpty())
        return;
    Titulo.setText(title);
    logDebug("Activity title: " + title);
}

void ChamaDidaticos::showPictureAndScore(const children::ActivityId& id) {
    const children::Activity* activity = children::book(id.book).activity(id.kind, id.number);
    isChallenge_ = id.kind == children::Kind::challenge;
    picture_ = activity ? activity->picture : QString();
    bestScore_ = children::bestScore(id);
    // The properties share this signal, so it comes after the last of them is set.
    emit shown();
}

void ChamaDidaticos::switchCharacter(bool on) {
    if (ColisorPersona)
        ColisorPersona->setEnabled(on);
}

void ChamaDidaticos::Chama() {
    // A second tap during the exit would open the scene twice.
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
    shade.setAlpha(0);
    animaSai->setEnabled(true);
    co_await seconds(leaveSeconds);
    // Set again in case walking was released during the wait.
    movimentacao::ParaCaminhada = true;
    animaSai->setEnabled(false);
    // Back to the resting place and size, for the next time the panel appears.
    animaSai->go.setPosition({0, 0});
    shade.setAlpha(1);
    objAnima.setScale({1, 1});
    // An activity on top of the map raises the count to 2, and the character stays off.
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
