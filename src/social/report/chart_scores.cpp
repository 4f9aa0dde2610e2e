/*
 * Turns a report payload into the best score of each lesson and reads those scores back in the
 * order of a book's labels. BookScores::parse shares the records out among three BestScores, one
 * for each activity. Both add and of reduce a label to its numbers, so labels that differ only in
 * wording meet at the same entry.
 */
#include "social/report/chart_scores.h"

#include "progress/activity.h"
#include "shared/books.h"
#include "social/records.h"

#include <QRegularExpression>

#include <cmath>

namespace varnel {
namespace {

constexpr int fullScore = 100;
constexpr int labelField = 3;
constexpr int scoreField = 4;

// "%20" has to become a space first, or its digits would join the lesson's: "Lesson%207" would
// give 207 instead of 7.
QList<int> numbersIn(QString label) {
    static const QRegularExpression digits(R"(\d+)");
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : digits.globalMatch(label.replace("%20", " ")))
        numbers.append(match.captured().toInt());
    return numbers;
}

// "87,5 %" gives 87 and "250" is cut to 100, while "-", an empty text and "1000" give nothing.
std::optional<int> wholePartOf(const QString& score) {
    static const QRegularExpression number(R"(^\s*(\d{1,3})([.,]\d*)?\s*%?\s*$)");
    const QRegularExpressionMatch match = number.match(score);
    if (!match.hasMatch())
        return std::nullopt;
    return std::min(match.captured(1).toInt(), fullScore);
}

} // namespace

QList<NumeroLicoesLivro> lessonCatalogue() {
    QList<NumeroLicoesLivro> catalogue;
    for (const books::Book& book : books::all()) {
        const int lessons = books::lessonCount(book.id);
        catalogue.append({book.title(), lessons, books::challengeGroupCount, lessons});
    }
    return catalogue;
}

QStringList dictationLabels(int bookId) {
    QStringList labels;
    for (int lesson = 0; lesson < books::lessonCount(bookId); ++lesson)
        labels.append(books::lessonLabel(bookId, lesson));
    return labels;
}

QStringList challengeLabels(int bookId) {
    QStringList labels;
    for (int group = 0; group < books::challengeGroupCount; ++group)
        labels.append(books::challengeLabel(bookId, group).replace("-", " - "));
    return labels;
}

void BestScores::add(const QString& label, int score) {
    // A label without digits is left out; otherwise all such labels would share one empty key.
    if (const QList<int> lesson = numbersIn(label); !lesson.isEmpty())
        best_[lesson] = std::max(best_.value(lesson), score);
}

QList<int> BestScores::of(const QStringList& labels) const {
    QList<int> scores;
    for (const QString& label : labels)
        scores.append(best_.value(numbersIn(label)));
    return scores;
}

double BestScores::percentPassed(int lessonCount) const {
    const auto isPassing = [](int score) { return score >= progress::passPercent; };
    const int passed = int(std::count_if(best_.begin(), best_.end(), isPassing));
    // 3 passed out of 8 give 37.5. The cap keeps extra labels from passing 100, and lessonCount
    // must not be 0.
    return 100.0 * std::min(passed, lessonCount) / lessonCount;
}

BookScores BookScores::parse(const QString& payload) {
    const QStringList atividades = payload.split(';');
    BookScores scores;
    for (const QStringList& fields : fieldsOf(atividades, scoreField + 1)) {
        // The activity's name may stand in any field, as part of its text.
        const auto names = [&](const char* activity) { return !fields.filter(activity).isEmpty(); };
        const QString& label = fields[labelField];
        const std::optional<int> score = wholePartOf(fields[scoreField]);
        // A lab record counts when its score is "-", and then as a full score.
        if (names("Orvo Lab") && fields[scoreField] == "-")
            scores.atividadesLAB.add(label, fullScore);
        if (names("Orvo Dictation") && score)
            scores.atividadesDIC.add(label, *score);
        if (names("Orvo Challenge") && score)
            scores.atividadesCHA.add(label, *score);
    }
    return scores;
}

QString percentText(double percent) {
    // Rounds to one decimal: 33.333 becomes "33.3%" and 50 becomes "50%".
    return QString::number(std::round(percent * 10) / 10) + '%';
}

} // namespace varnel
