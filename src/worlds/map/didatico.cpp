/*
 * Runs one activity's sign on the map: it shows the picture and the check mark, stops the
 * character that bumps into it and opens the activity panel on a tap. `tipo` and `Game`, with the
 * chosen book, identify the activity whose stored score decides the check mark. The score is read
 * again every second, so a pass recorded while the map is open appears without a signal.
 */
#include "worlds/map/didatico.h"

#include "menu/controle_menu.h"
#include "platform/physics/collider.h"
#include "worlds/map/chama_didaticos.h"
#include "worlds/map/library.h"
#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {

constexpr double refreshSeconds = 1;

QStringList picturesOf(const QList<children::Activity>& activities) {
    QStringList pictures;
    for (const children::Activity& activity : activities)
        pictures << activity.picture;
    return pictures;
}

} // namespace

SCENE_TYPE(Didatico)

children::ActivityId Didatico::activity() const {
    return {tipo == CHALLENGE ? children::Kind::challenge : children::Kind::dictation,
            children::chosenBook(), Game};
}

void Didatico::onStart() {
    const children::Book& book = children::book(children::chosenBook());
    ImagensCha = picturesOf(book.challenges);
    ImagensDic = picturesOf(book.dictations);
    refresh();
    // Done only at the start; later refreshes update the mark but not the album.
    if (Completo)
        children::markEarned(children::albums.front(), Game);
    start(keepRefreshing());
}

void Didatico::refresh() {
    Completo = children::isPassed(children::bestScore(activity()));
    // Activity 1 reads entry 0; a number beyond the list gives an empty text.
    Imagem.setText((tipo == CHALLENGE ? ImagensCha : ImagensDic).value(Game - 1));
    Check.setActive(Completo);
}

Routine Didatico::keepRefreshing() {
    while (true) {
        co_await seconds(refreshSeconds);
        refresh();
    }
}

void Didatico::onCollisionStay(Collider& other) {
    if (other.node().name() != "Personagem")
        return;
    movimentacao::ParaCaminhada = true;
    movimentacao::animando = false;
}

void Didatico::onPointerUp() {
    const auto* sign = node().component<Collider>();
    const bool isOverSign = sign && sign->takesTapAt(movimentacao::pointerInWorld());
    // Ignores a release off the sign, a tap while another scene lies over the map, and a panel
    // that is absent or already open.
    if (!isOverSign || scenes::count() > 1 || !ChamaDidaticos || ChamaDidaticos.isActive())
        return;
    movimentacao::ParaCaminhada = true;
    ChamaDidaticos::choose(activity());
    ControleMenu::inMenu = true;
    ChamaDidaticos.show();
}

} // namespace varnel
