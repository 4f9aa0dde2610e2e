/*
 * Draws all numbers from one shared generator, seeded securely on first use, so seedRandom()
 * restarts the sequence for integers and reals alike.
 */
#include "platform/random.h"

#include <QRandomGenerator>

namespace varnel {
namespace {

QRandomGenerator& generator() {
    static QRandomGenerator shared = QRandomGenerator::securelySeeded();
    return shared;
}

} // namespace

int randomInt(int low, int high) {
    return low < high ? generator().bounded(low, high) : low;
}

double randomReal(double low, double high) {
    return low + generator().generateDouble() * (high - low);
}

void seedRandom(unsigned seed) {
    generator().seed(seed);
}

} // namespace varnel
