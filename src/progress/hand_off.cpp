/*
 * Turns an activity's points into a mark in the right completion list, and keeps the result in the
 * preferences until that has happened. keepHandOff() writes it as one line of text, clearHandOff()
 * removes it, and applyLeftHandOff() parses and marks whatever was left behind. Both the direct
 * and the late way go through markPassed(), so they agree on what counts as a pass.
 */
#include "progress/hand_off.h"

#include "platform/platform.h"
#include "progress/activity.h"
#include "progress/keys.h"
#include "progress/store.h"

namespace varnel::progress {
namespace {

/// "D|85|3|N": kind, points, lesson or group, and "S" when played in the Adventure.
struct KeptHandOff {
    QString tipo;
    int pontos = 0;
    int index = 0;
    bool withAdventure = false;

    QString text() const {
        return QStringList{tipo, QString::number(pontos), QString::number(index),
                           withAdventure ? "S" : "N"}
            .join('|');
    }

    static std::optional<KeptHandOff> parse(const QString& text) {
        const QStringList fields = text.split('|');
        bool isNumber[2] = {};
        // value() yields an empty text for a missing field, so "D|85" reaches the check below and
        // is refused there instead of being read past its end.
        KeptHandOff kept{fields.value(0), fields.value(1).toInt(&isNumber[0]),
                         fields.value(2).toInt(&isNumber[1]), fields.value(3) == u"S"};
        if (fields.size() != 4 || !isNumber[0] || !isNumber[1] || kept.index < 0)
            return std::nullopt;
        return kept;
    }
};

QString keptName() {
    // There is one slot for each player and book; keeping a second result replaces the first.
    return "pendingHandOff:" + playerKey();
}

/// The stage being played counts as completed once one of its activities is passed.
void markStageCompleted() {
    // Stages count from 1 and entries from 0, so passing in stage 2 sets entry 1.
    setDone(Property::adventureFaseCompleta, prefs::getInt(nameOf(Property::faseAtual)) - 1);
}

} // namespace

std::optional<Property> markPassed(const QString& tipo, int pontos, int index, bool withAdventure) {
    const std::optional<Activity> passed = passedActivity(tipo, pontos);
    if (!passed)
        return std::nullopt;
    const bool isDictation = passed == Activity::dictation;
    const Property list =
        withAdventure
            ? (isDictation ? Property::dicsCompletos : Property::chasCompletos)
            : (isDictation ? Property::dicsCompletosSemAdv : Property::chasCompletosSemAdv);
    // A Dictation's index is its entry, but a Challenge group has to be translated: group 1
    // becomes entry 5 in the activity list.
    setDone(list, isDictation ? index : challengeEntry(list, chosenBook(), index));
    return list;
}

void keepHandOff(const QString& tipo, int pontos) {
    prefs::setString(keptName(),
                     KeptHandOff{tipo, pontos, activityIndex(), isWithAdventure()}.text());
}

void clearHandOff() {
    prefs::remove(keptName());
}

void applyLeftHandOff() {
    const QString text = prefs::getString(keptName());
    if (text.isEmpty())
        return;
    if (const auto kept = KeptHandOff::parse(text)) {
        logDebug("Marking a result that was never handed off: " + text);
        if (markPassed(kept->tipo, kept->pontos, kept->index, kept->withAdventure) &&
            kept->withAdventure)
            markStageCompleted();
    } else {
        logWarning("Dropping a damaged result kept for " + playerKey() + ": " + text);
    }
    // Damaged texts are removed too, or each synchronisation would meet them again.
    clearHandOff();
}

} // namespace varnel::progress
