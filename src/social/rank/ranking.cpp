#include "social/rank/ranking.h"

#include <QStringTokenizer>

#include <algorithm>
#include <optional>

namespace varnel {
namespace {

/// A ranking command and its twin for one book, whose id travels between single quotes.
class RankingCommand {
public:
    RankingCommand(const QString& name, std::optional<int> bookId)
        : command_(bookId ? name + "_livro" : name), bookId_(bookId) {}

    RankingCommand& with(const QString& parameter, const QString& value) {
        command_.with(parameter, value);
        return *this;
    }

    RankingCommand& withBook(const QString& parameter) {
        if (bookId_)
            command_.withEscaped(parameter, QString("'%1'").arg(*bookId_));
        return *this;
    }

    operator Command() const { return command_; }

private:
    Command command_;
    std::optional<int> bookId_;
};

} // namespace

Command rankingRequest(const RankingChoice& choice) {
    if (choice.classId)
        return RankingCommand("ranking_grupo", choice.bookId)
            .with("idGrupo", *choice.classId)
            .withBook("idLivro");
    if (choice.isNational)
        return RankingCommand("ranking_nacional", choice.bookId)
            .with("categoria", QString::number(choice.countryId))
            .withBook("idLivro")
            .with("categoria2", QString::number(choice.countryId))
            .with("idAluno", choice.userId);
    return RankingCommand("ranking_escola", choice.bookId)
        .withBook("idLivro")
        .with("idEscola", choice.schoolId)
        .with("idAluno", choice.userId)
        .with("idEscola2", choice.schoolId)
        .withBook("idLivro2");
}

namespace {

/// id|name|school|points|place, and a class's records hold its name before the school.
std::optional<Standing> standingOf(QStringView record, bool isOfClass) {
    constexpr int name = 1;
    const int school = isOfClass ? 3 : 2;
    const int points = school + 1;
    const int place = points + 1;

    QStringList fields = record.toString().split('|');
    const bool isBlank =
        std::ranges::all_of(fields, [](const QString& field) { return field.trimmed().isEmpty(); });
    if (fields.size() <= points || isBlank)
        return std::nullopt; // Malformed, and it must not spoil the rest.
    if (isOfClass && fields[points].isEmpty())
        fields[points] = "0";
    return Standing{fields.value(place), fields[name], fields[school], fields[points]};
}

QStringView lastRecordOf(QStringView payload) {
    while (payload.endsWith(u'*'))
        payload.chop(1);
    return payload.sliced(payload.lastIndexOf(u'*') + 1);
}

} // namespace

QList<Standing> parseRanking(const QString& payload, bool isOfClass) {
    // Records are split one at a time, so that a flood costs no more than the places shown.
    QList<Standing> standings;
    for (const QStringView record : QStringTokenizer(payload, u'*', Qt::SkipEmptyParts)) {
        if (standings.size() == longestRanking) {
            // The school sends the pupil's own standing last, and the cut must not lose it.
            if (const auto own = standingOf(lastRecordOf(payload), isOfClass))
                standings.append(*own);
            break;
        }
        if (const auto standing = standingOf(record, isOfClass))
            standings.append(*standing);
    }
    return standings;
}

} // namespace varnel
