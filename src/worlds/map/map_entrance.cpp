/*
 * Puts up the book buttons once at the start, then turns a tap on one into an open map: the choice
 * is stored, the menu's flags are cleared, and the map is created in place of what it hides.
 */
#include "worlds/map/map_entrance.h"

#include "app/account.h"
#include "menu/controle_menu.h"
#include "progress/keys.h"
#include "worlds/map/library.h"

namespace varnel {
namespace {

// Whoever is not a pupil has every book. The ids are compared as whole entries between the bars,
// so 47 is not found in "147|48".
bool hasBook(int id) {
    return !account::record().isPupil() ||
           prefs::getString("IdLivrosCadastrados").split('|').contains(QString::number(id));
}

} // namespace

SCENE_TYPE(MapEntrance)

void MapEntrance::onStart() {
    for (const int id : children::bookIds) {
        if (!hasBook(id))
            continue;
        const Button button =
            instantiate("MapButton", buttons, {{"book", id}, {"title", children::book(id).title}});
        button.onClick(this, [this, id] { open(id); });
    }
}

void MapEntrance::open(int book) {
    progress::chooseBook(book);
    prefs::setString(progress::bookAndPupilKey("viuAnimacao"), "nao");
    // While inMenu is set the map counts as covered, and a leftover clicado would swallow the
    // first tap on it.
    ControleMenu::inMenu = false;
    ControleMenu::clicado = false;
    for (const Node& node : std::as_const(hiddenByMap))
        node.hide();
    instantiate("DidaticosTela", activityPanel);
    instantiate("Adventure", mapLayer);
}

} // namespace varnel
