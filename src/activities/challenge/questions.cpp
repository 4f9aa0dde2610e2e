/*
 * Turns the content's JSON into books, groups, phases and question packs, and checks that a group
 * can carry a game. Incomplete rows are read as they are and found later by `isPlayable`.
 */
#include "activities/challenge/questions.h"

#include "activities/content.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr auto gap = "___";

/// A row is the question, the right answer and two wrong ones. Its solved text is a fifth entry or
/// else the question with its gap filled.
QStringList packOf(const QStringList& row) {
    const QString question = row.value(0);
    const QString solved =
        row.value(1 + answersPerQuestion, QString(question).replace(gap, row.value(1)));
    // The row "She ___ here", "is", "are", "am" becomes "She ___ here", "She is here", "is",
    // "are", "am". A row with fewer answers gives a shorter pack, which `isWhole` rejects.
    return QStringList{question, solved} + row.mid(1, answersPerQuestion);
}

ListaDeLessons readPhase(const QJsonValue& phase) {
    const QString instruction = phase["instruction"].toString();
    return {listOf(phase["questions"], [&](const QJsonValue& row) {
        return PackExercicios{instruction, packOf(textsOf(row))};
    })};
}

ilha readGroup(const QJsonValue& group) {
    return {group["name"].toString(), listOf(group["phases"], readPhase)};
}

bool isWhole(const ListaDeLessons& phase) {
    const auto hasEveryAnswer = [](const PackExercicios& one) {
        return one.pack.size() == PackExercicios::firstAnswer + answersPerQuestion;
    };
    return phase.exercicios.size() == questionsPerPhase &&
           std::ranges::all_of(phase.exercicios, hasEveryAnswer);
}

} // namespace

QList<Livro> readChallengeBooks() {
    QList<Livro> all;
    for (const books::Book& book : books::all()) {
        const QJsonObject content = bookContent("challenge", book);
        // A book without content is still added, so that positions keep matching the book order.
        all.append({content["book"].toString(), listOf(content["groups"], readGroup)});
    }
    return all;
}

bool isPlayable(const ilha& group, int questionCount) {
    // A game of 20 questions needs 5 phases and one of 16 needs 4. Phases beyond those are checked
    // too.
    return group.lessons.size() * questionsPerPhase >= questionCount &&
           std::ranges::all_of(group.lessons, isWhole);
}

} // namespace varnel
