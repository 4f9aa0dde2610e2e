/*
 * Turns a finished game into the text that waits in a queue and back, and words the flag and level
 * sent to the school with it. Writing and parsing must agree on the order of the six fields and on
 * the "%20" in the label.
 */
#include "progress/report_record.h"

#include "shared/books.h"

#include <QStringList>

namespace varnel::progress {
namespace {

constexpr int fieldCount = 6;

/// Older records may write the fraction after a comma.
int wholePart(const QString& score) {
    // Cuts the fraction instead of rounding: "69,9" gives 69, which the stage still marks "N".
    // Text that is no number gives 0.
    return QString(score).replace(',', '.').section('.', 0, 0).toInt();
}

QString levelWord(const ReportRecord& record, Activity activity, Sender sender) {
    if (activity == Activity::dictation)
        return "Lesson";
    if (sender == Sender::bookMenu)
        return "Lessons";
    const int book = record.book.toInt();
    const QString word = books::find(book) ? books::lessonWord(book) : "Lesson";
    // The hyphen tells a range: "1 - 3" takes the plural, "7" does not.
    return record.label.contains('-') ? word + 's' : word;
}

} // namespace

std::optional<ReportRecord> ReportRecord::parse(const QString& entry) {
    QStringList fields = entry.split('|');
    if (fields.size() < fieldCount)
        return std::nullopt;
    fields[1].replace("%20", " ");
    return ReportRecord{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

QString ReportRecord::toEntry() const {
    return QStringList{book, QString(label).replace(' ', "%20"), score, date, start, end}.join('|');
}

QString markFlag(const ReportRecord& record, Sender sender) {
    return sender == Sender::stage && wholePart(record.score) < passPercent ? "N" : "S";
}

QString levelText(const ReportRecord& record, Activity activity, Sender sender) {
    return levelWord(record, activity, sender) + ' ' + record.label;
}

} // namespace varnel::progress
