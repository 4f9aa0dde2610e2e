#pragma once

#include "driver/driver.h"

/// A pupil at the open Dictation or Challenge.
namespace varnel::pupil {

void waitToType(Driver& app);
/// The sentence that the Dictation is asking for.
QString sentence(const Driver& app);
/// Types on the Dictation's own keyboard.
void tapOut(Driver& app, const QString& text);
void check(Driver& app);
/// Plays up to the score message, getting the first `right` sentences right.
void playDictation(Driver& app, int right);

void answer(Driver& app, bool isRight);
void playChallenge(Driver& app, int right, int questions);

} // namespace varnel::pupil
