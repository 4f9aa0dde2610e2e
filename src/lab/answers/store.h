#pragma once

#include "lab/answers/entries.h"
#include "platform/time/routine.h"

/// The signed-in pupil's written answers at the school, one property for each store name.
/// Failures are logged, and nothing is sent twice.
namespace varnel::lab {

enum class Deadlocks { Reported, Unnoticed };

Routine writeEntry(QString store, Entry entry, Deadlocks deadlocks);
/// Empty when the read fails.
Task<QList<Entry>> readEntries(QString store);

} // namespace varnel::lab
