/*
 * Holds small sample components that report through the log: quality getters, a name list and a
 * sound stub. The getters log and return the same number through one helper, so both always agree.
 */
#include "samples/zorv.h"

namespace varnel::Zorv_name {
namespace {

constexpr int qualityLevel = 0; // The engine draws in one quality only.

int logged(const QString& caption, int level) {
    logDebug(caption + QString::number(level));
    return level;
}

} // namespace

SCENE_TYPE(Zorv)
SCENE_TYPE(Zorv_Array)
SCENE_TYPE(Zorv_List)
SCENE_TYPE(novo)
SCENE_TYPE(tocarSom)

int Zorv::getGrafico() {
    return logged("Qualidade Grafico: ", qualityLevel);
}

int Zorv::getSombra() {
    // Reads the preference anew on each call, unlike the fixed graphics level.
    return logged("Qualidade Sombra: ", prefs::getInt("qualiSombra"));
}

QStringList novo::numberedNames() {
    QStringList names;
    for (int number = 1; number <= 10; ++number)
        names += "Lucas" + QString::number(number);
    return names;
}

void novo::onStart() {
    Zorv::PrintArray(minhaArray);
    logDebug("PAR");
}

// Ignores both arguments and logs the clip's name without playing it.
void tocarSom::play(const QString&, double) {
    logDebug("Tocou o som: " + audioClip.name());
}

} // namespace varnel::Zorv_name
