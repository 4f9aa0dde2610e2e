#pragma once

#include "platform/time/routine.h"
#include "progress/report_record.h"

/// Finished games wait in two queues per book and pupil until the school has them.
namespace varnel::progress {

/// Queues a game of the chosen book that began at `startTime` (HH:mm:ss) and ends now.
/// `label` is the lesson or the range, such as "7" or "1 - 3".
void queueReport(Activity activity, const QString& label, double score, const QString& startTime);

/// Sends the ranking mark and the report line of each queued Challenge, then of each Dictation.
/// A record leaves its queue once both were answered; any other stays for the next upload.
Routine uploadReports(Sender sender);

} // namespace varnel::progress
