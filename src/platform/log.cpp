#include "platform/log.h"

#include <QLoggingCategory>

namespace varnel {
namespace {
Q_LOGGING_CATEGORY(appLog, logCategory)
}

void logDebug(const QString& line) {
    qCDebug(appLog).noquote() << line;
}

void logWarning(const QString& line) {
    qCWarning(appLog).noquote() << line;
}

} // namespace varnel
