/*
 * Collects the reset functions of static ResetOnExit objects and runs them in the order they were
 * added.
 */
#include "platform/statics.h"

#include <vector>

namespace varnel {
namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> all;
    return all;
}

} // namespace

ResetOnExit::ResetOnExit(void (*reset)()) {
    resets().push_back(reset);
}

void ResetOnExit::runAll() {
    for (auto* reset : resets())
        reset();
}

} // namespace varnel
