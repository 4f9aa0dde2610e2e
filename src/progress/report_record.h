#pragma once

#include "progress/activity.h"

#include <QString>

#include <optional>

namespace varnel::progress {

/// One finished game, as it waits in a report queue.
struct ReportRecord {
    QString book;
    QString label; ///< "7" or "1 - 3"; stored with "%20" for each blank
    QString score; ///< 0 to 100, possibly with a fraction
    QString date;  ///< dd/MM/yyyy
    QString start; ///< HH:mm:ss
    QString end;   ///< HH:mm:ss

    /// Nothing for an entry of fewer than six fields.
    static std::optional<ReportRecord> parse(const QString& entry);
    /// The queue entry, without the "*" that leads it.
    QString toEntry() const;
};

/// The screen by whose rules a record is sent. The school's data has always differed a little by
/// sender.
enum class Sender { bookMenu, activityList, stage };

/// "S", except that the stage marks a score below 70 with "N".
QString markFlag(const ReportRecord& record, Sender sender);

/// "Lesson 7", "Lessons 1 - 3" or "Unit 3". The book menu calls every Challenge "Lessons".
QString levelText(const ReportRecord& record, Activity activity, Sender sender);

} // namespace varnel::progress
