#pragma once

#include "shared/books.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varnel {

/// The book's file in that folder of content/. A missing or damaged one is logged and reads as
/// empty.
QJsonObject bookContent(const QString& folder, const books::Book& book);

/// What `read` makes of each entry of a JSON array.
template <class Read>
auto listOf(const QJsonValue& array, Read read) {
    QList<std::invoke_result_t<Read, QJsonValue>> items;
    for (const QJsonValue entry : array.toArray())
        items.append(read(entry));
    return items;
}

QStringList textsOf(const QJsonValue& array);

} // namespace varnel
