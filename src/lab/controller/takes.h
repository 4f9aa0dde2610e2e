#pragma once

#include "lab/controller/recording.h"

// Where each take is kept until the school has it. A take is deleted nowhere before it is stored
// somewhere: one that the data folder refuses stays in memory until the folder takes it. A name
// keeps only its newest take, as its file would.

namespace varnel::lab::takes {

/// Writes the take's file, or else keeps the take in memory.
void store(const Recording& take);
/// Memory may hold it no longer, and its item may say so.
void confirmAtSchool(const Recording& take);
/// If memory is all that holds the take, it is lost should the app close.
void uploadFailed(const Recording& take);
/// As much of what memory holds as the data folder takes now.
void writeOut();

bool isInMemory();
/// Takes that only memory holds.
QList<Recording> held();
/// Those of them that the school did not take either.
QList<Recording> lost();
/// By the recording's whole name, the pupil's id included.
bool wasSent(const QString& name);

} // namespace varnel::lab::takes
