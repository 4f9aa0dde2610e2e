#pragma once

#include "progress/property.h"

#include <QString>

#include <optional>

/// An activity's result on its way to the screen that opened it.
///
/// The activity stores its best score and its report record as soon as the game ends, but the
/// receiver marks the lesson only when the pupil leaves the score. What lies between is kept here,
/// so that a closed or killed app still marks the lesson the next time the book's progress is
/// synchronised. The report record needs no such care: it waits in its own queue.
namespace varnel::progress {

/// Marks the lesson or group `index` as passed in the list of the Adventure or of the activity
/// list, when `pontos` pass; tells which list changed.
std::optional<Property> markPassed(const QString& tipo, int pontos, int index, bool withAdventure);

/// Keeps the result of the activity being played for the current player until `clearHandOff`.
void keepHandOff(const QString& tipo, int pontos);
/// The receiver has marked the result.
void clearHandOff();
/// Marks a result that was kept but never handed off, as its receiver would have. The marked
/// lists are left unconfirmed for the synchronisation to send.
void applyLeftHandOff();

} // namespace varnel::progress
