#pragma once

#include "platform/time/routine.h"
#include "progress/report_record.h"

/// Finished games wait in two queues per book and pupil until the school has them.
namespace varnel::progress {

/// Queues a game of the chosen book that began at `startTime` (HH:mm:ss) and ends now.
/// `label` is the lesson or the range, such as "7" or "1 - 3". A game played at a stage's gate
/// waits apart from those of the activity list.
void queueReport(Activity activity, const QString& label, double score, const QString& startTime);

/// Sends the ranking mark and the report line of each queued Challenge, then of each Dictation.
/// A record leaves its queue once both were answered; any other stays for the next upload.
/// The games of the stage go by the stage's rules whoever sends them, and the stage sends no
/// others.
Routine uploadReports(Sender sender);

} // namespace varnel::progress
