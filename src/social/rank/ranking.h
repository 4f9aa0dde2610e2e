#pragma once

#include "app/service/command.h"

#include <QStringList>

namespace varnel {

/// Which ranking to ask for, and who asks.
struct RankingChoice {
    QString userId;
    QString schoolId;
    int countryId = 0;
    bool isNational = true;
    std::optional<int> bookId;
    /// The service knows a class by its teacher's id. A class overrides the scope.
    std::optional<QString> classId;
};

struct Standing {
    QString place;
    QString name;
    QString school;
    QString points;

    bool operator==(const Standing&) const = default;
};

/// The most rows that a ranking shows. The school sends its first hundred places and the pupil's
/// own; no pupil scrolls past the five hundredth, and a flood of records is not kept beyond it.
inline constexpr qsizetype longestRanking = 500;

Command rankingRequest(const RankingChoice& choice);
/// The first `longestRanking` records, without the malformed or blank ones, and past that cut the
/// last record, which is the pupil's own. One that lacks only its last field has an empty place.
QList<Standing> parseRanking(const QString& payload, bool isOfClass);

} // namespace varnel
