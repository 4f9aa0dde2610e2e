/*
 * Keeps the current page number and its label for two kinds of counter. Both go through turnTo,
 * which changes the number and plays the sound at once but leaves the label to a delayed routine.
 */
#include "lab/pages/page_counter.h"

#include "lab/lab.h"
#include "platform/platform.h"

namespace varnel {
namespace {

constexpr double labelDelaySeconds = 1;

const ResetOnExit reset{[] { MudaTextoAtividade_2_0::textAtvstatic = {}; }};

QString pageLabel(int page) {
    return "Activity " + QString::number(page);
}

// Goes down through active nodes only, and takes a node for a scroll view if it has a "contentY"
// property.
void rewindScrollViews(const Node& node) {
    if (!node.isActive())
        return;
    if (node.get("contentY").isValid())
        ScrollView(node).scrollToStart();
    for (const Node& child : node.children())
        rewindScrollViews(child);
}

} // namespace

SCENE_TYPE(MudaTextoAtividade)
SCENE_TYPE(MudaTextoAtividade_2_0)

void PageCounter::onStart() {
    textAtv.setText(pageLabel(1));
}

void PageCounter::turnTo(int page) {
    atualPag = page;
    Lab::TocaSomGenerico("transicao_lab");
    // Each turn starts its own wait with its own page number, so two quick turns change the label
    // twice.
    start(showNumberLater(page));
}

Routine PageCounter::showNumberLater(int page) {
    co_await seconds(labelDelaySeconds);
    textAtv.setText(pageLabel(page));
}

void MudaTextoAtividade::onStart() {
    PageCounter::onStart();
    // Each child named "Child Item" adds 1 to maxPag, which starts from its scene value.
    for (const Node& child : Content.children())
        maxPag += child.name() == "Child Item";
}

void MudaTextoAtividade::AvancaPag() {
    if (atualPag != maxPag)
        rewindAndTurnTo(atualPag + 1);
}

void MudaTextoAtividade::VoltaPag() {
    if (atualPag != 1)
        rewindAndTurnTo(atualPag - 1);
}

void MudaTextoAtividade::rewindAndTurnTo(int page) {
    rewindScrollViews(Content);
    turnTo(page);
}

void MudaTextoAtividade_2_0::onStart() {
    PageCounter::onStart();
    textAtvstatic = textAtv;
}

void MudaTextoAtividade_2_0::step(int pages) {
    logDebug("VAI==========================");
    turnTo(atualPag + pages);
}

} // namespace varnel
