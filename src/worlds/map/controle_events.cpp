// The four events that the child solves by dragging. The second step is the swing.

#include "worlds/map/controle.h"

#include "menu/controle_menu.h"
#include "platform/physics/collider.h"
#include "shared/uteis.h"

#include <array>

namespace varnel {
namespace {

// Each event's number, and the places of its nodes in `Objetos`.
namespace bridge {
constexpr int step = 1;
enum { gap, firstPlanks, secondPlanks, whole, pile, target, hint };
} // namespace bridge
namespace boulder {
constexpr int step = 3;
enum { wand, rock, burst, hint };
constexpr double burstSeconds = 1;
} // namespace boulder
namespace ox {
constexpr int step = 4;
enum { hungry, firstBale, secondBale, thirdBale, hint };
constexpr int bales = 3;
} // namespace ox
namespace garden {
constexpr int step = 5;
enum { can, thorns, flowers, hint };
} // namespace garden

// One event solved by dragging. `drops` must equal the number of advance() calls after which the
// event's handler reaches finish(), because solve() repeats advance() exactly that often.
struct DragEvent {
    int number;
    int drops;
    int hint;
    int sound; ///< In `somOK`.
};

// `somOK` lists the sounds for events 5, 1, 3 and 4 in that order, so event 1 takes index 1 and
// event 5 takes index 0.
constexpr std::array dragEvents{
    DragEvent{bridge::step, 3, bridge::hint, 1},
    DragEvent{boulder::step, 1, boulder::hint, 2},
    DragEvent{ox::step, ox::bales, ox::hint, 3},
    DragEvent{garden::step, 1, garden::hint, 0},
};

// Gives null for a number outside the table, such as 2, the swing; callers then leave the map
// unchanged.
const DragEvent* dragEvent(int number) {
    const auto found = std::ranges::find(dragEvents, number, &DragEvent::number);
    return found == dragEvents.end() ? nullptr : &*found;
}

} // namespace

// Events count from 1 and the list from 0, so event 3 reads `AcoesGame[2]`. An index out of range
// gives a default Node instead of failing.
Node Controle::objectOf(int event, int index) const {
    return AcoesGame.value(event - 1).Objetos.value(index);
}

void Controle::ClicouEvento(int qual) {
    ControleMenu::clicado = true;
    if (const DragEvent* event = dragEvent(qual))
        objectOf(qual, event->hint).hide();
}

void Controle::SoltouEvento(int qual) {
    ControleMenu::clicado = true;
    if (const DragEvent* event = dragEvent(qual)) {
        uteis::TocarSom(AudioClip::load(somOK.value(event->sound)));
        advance(qual, Play::live);
    }
}

void Controle::solve(int event, Play play) {
    if (const DragEvent* found = dragEvent(event))
        for (int drop = 0; drop < found->drops; ++drop)
            advance(event, play);
}

void Controle::advance(int event, Play play) {
    switch (event) {
    case bridge::step: layPlanks(play); break;
    case boulder::step: start(explode(play)); break;
    case ox::step: feedOx(play); break;
    case garden::step: waterThorns(play); break;
    }
}

void Controle::finish(int event, Play play) {
    if (play == Play::live)
        reachStep(event);
}

void Controle::layPlanks(Play play) {
    using namespace bridge;
    // The visible planks are the only record of progress, tested from the latest stage back: drop
    // one shows the first planks, drop two swaps them for the second, drop three finds the second
    // active and completes the bridge.
    if (objectOf(step, secondPlanks).isActive()) {
        objectOf(step, whole).show();
        for (const int part : {secondPlanks, gap, pile})
            objectOf(step, part).hide();
        if (auto* collider = objectOf(step, target).component<BoxCollider>())
            collider->setEnabled(false);
        if (const Node blocker = Node::find("colisorCaminho"))
            blocker.hide();
        finish(step, play);
    } else if (objectOf(step, firstPlanks).isActive()) {
        objectOf(step, firstPlanks).hide();
        objectOf(step, secondPlanks).show();
    } else {
        objectOf(step, firstPlanks).show();
    }
}

Routine Controle::explode(Play play) {
    using namespace boulder;
    objectOf(step, burst).show();
    objectOf(step, wand).hide();
    // The rock stays until the burst has played, and a live step is reached only after that.
    // solve() does not wait for this.
    co_await seconds(burstSeconds);
    objectOf(step, rock).hide();
    objectOf(step, burst).hide();
    finish(step, play);
}

void Controle::feedOx(Play play) {
    using namespace ox;
    objectOf(step, hint).hide();
    // Drops one and two stop here with counts 1 and 2; the third makes 3 < 3 false, and only then
    // do the ox and all bales change together.
    if (++contaBoi < bales)
        return;
    for (const int part : {hungry, firstBale, secondBale, thirdBale})
        objectOf(step, part).hide();
    animaBoi.show();
    finish(step, play);
}

void Controle::waterThorns(Play play) {
    using namespace garden;
    ++contaBoi;
    for (const int part : {can, thorns, hint})
        objectOf(step, part).hide();
    objectOf(step, flowers).show();
    finish(step, play);
}

} // namespace varnel
