/*
 * Overwrites or erases preferences, either when a component starts or, for completed activities,
 * on request. Keys made by bookAndPupilKey confine a change to one book and pupil; the full erase
 * spares nothing.
 */
#include "samples/preferences.h"

#include "progress/keys.h"

namespace varnel {
namespace {

constexpr int lessonCount = 12;
constexpr int doneScore = 10;

} // namespace

SCENE_TYPE(playerprefs)
SCENE_TYPE(zeraPF)
SCENE_TYPE(completaJogos)

void playerprefs::onStart() {
    prefs::setInt("NUMERO_FASE", 5);
    prefs::setString("NOME", "Lucas");
    logDebug(QString::number(prefs::getInt("NUMERO_FASE")));
}

void zeraPF::onStart() {
    if (!PodeMudar)
        return;
    // The full erase wins: while zeraTudo is true, `fase` is ignored.
    if (zeraTudo)
        prefs::removeAll();
    else
        prefs::setInt(progress::bookAndPupilKey("atual"), fase);
}

void completaJogos::completarJogos() {
    logDebug("Marking every activity as done");
    // Writes 24 keys, two activities by 12 lessons.
    for (const char* activity : {"CHALLENGE_Comp", "DICTATION_Comp"})
        for (int lesson = 1; lesson <= lessonCount; ++lesson)
            prefs::setInt(progress::bookAndPupilKey(activity + QString::number(lesson)), doneScore);
}

} // namespace varnel
