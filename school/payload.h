#pragma once

#include "school/database.h"

namespace varnel::school {

inline const QString yes = "1";
/// Both a refusal and "nothing found".
inline const QString no = "0";

/// The protocol has no escape, so a `reserved` ASCII character becomes its full-width look-alike.
QString withoutReserved(QString text, QStringView reserved);

/// The fields joined by `separator`, with their line breaks and `reserved` characters replaced.
QString record(const Row& fields, QChar separator = '|', QStringView reserved = u"*|");

/// How a command sets its records apart.
struct ListForm {
    QStringView before = {};
    QStringView between = {};
    QStringView after = {};
    QStringView reserved = u"*|";
};

/// One record per row, or "0" when there are no rows.
QString recordList(const Rows& rows, const ListForm& form);

/// The HTML page that carries a payload to the app.
QByteArray replyPage(const QString& payload);

} // namespace varnel::school
