#pragma once

#include <QStringList>

namespace varnel {

/// The payload with which the service refuses a request or says that it found nothing.
inline constexpr QStringView nothingPayload = u"0";

/// The "|"-separated fields of each record. A record with too few is malformed and left out, so
/// that it cannot spoil the rest of its reply.
inline QList<QStringList> fieldsOf(const QStringList& records, int fewestFields) {
    QList<QStringList> wellFormed;
    for (const QString& record : records)
        if (QStringList fields = record.split('|'); fields.size() >= fewestFields)
            wellFormed.append(std::move(fields));
    return wellFormed;
}

/// The records of a payload in which a "*" follows each one.
inline QStringList terminatedRecords(const QString& payload) {
    QStringList records = payload.split('*');
    records.removeLast();
    return records;
}

/// The records of a payload in which a "*" comes before each one.
inline QStringList prefixedRecords(const QString& payload) {
    return payload.split('*').mid(1);
}

} // namespace varnel
