/*
 * Reports an activity's result to ScriptGeralAdv under `tipo`: a pass as the top score, a failure
 * as 6.
 */
#include "worlds/map/jumbel_pf77.h"

#include "worlds/adventure/script_geral_adv.h"
#include "worlds/map/rules/children_book.h"

namespace varnel {
namespace {
constexpr int failingScore = 6;
}

SCENE_TYPE(JumbelPF77)

void JumbelPF77::completarAtv() {
    ScriptGeralAdv::completouAtv(tipo, children::topScore);
}

void JumbelPF77::perdeAtv() {
    ScriptGeralAdv::completouAtv(tipo, failingScore);
}

} // namespace varnel
