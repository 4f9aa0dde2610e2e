#pragma once

#include "driver/local_school.h"
#include "progress/report_record.h"

/// What the local school has stored, read straight from its database.
namespace varnel::school_records {

/// The file of a recording, such as "PL1-L1-A1-A-a1_1001"; empty when it has none.
QByteArray recording(const LocalSchool& school, const QString& name);
/// Whether the school has the report line of this game of the pupil's.
bool hasReport(const LocalSchool& school, const QString& pupilId,
               const progress::ReportRecord& game);

} // namespace varnel::school_records
