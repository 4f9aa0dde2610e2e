/*
 * Reads a book's JSON file from the app's resources and turns JSON arrays into lists.
 */
#include "activities/content.h"

#include "platform/log.h"
#include "platform/storage/files.h"

#include <QJsonDocument>

namespace varnel {

QJsonObject bookContent(const QString& folder, const books::Book& book) {
    const QString path = QString("content/%1/%2.json").arg(folder, book.clipFolder());
    // A missing file is parsed as empty text, which gives no object, so it is logged like a
    // damaged one.
    const QJsonDocument file = QJsonDocument::fromJson(resources::read(path).value_or(""));
    if (!file.isObject())
        logWarning("Cannot read " + path);
    return file.object();
}

QStringList textsOf(const QJsonValue& array) {
    return listOf(array, [](const QJsonValue& text) { return text.toString(); });
}

} // namespace varnel
