#include "platform/log.h"

#include <QLoggingCategory>

namespace varnel {
namespace {
Q_LOGGING_CATEGORY(appLog, logCategory)

/// Payloads are logged as they came: a reply of megabytes would make a line nobody reads.
constexpr qsizetype longestLineCharacters = 4000;

QString shortened(const QString& line) {
    if (line.size() <= longestLineCharacters)
        return line;
    return line.first(longestLineCharacters) +
           QString("… (%1 characters more)").arg(line.size() - longestLineCharacters);
}

} // namespace

void logDebug(const QString& line) {
    qCDebug(appLog).noquote() << shortened(line);
}

void logWarning(const QString& line) {
    qCWarning(appLog).noquote() << shortened(line);
}

} // namespace varnel
