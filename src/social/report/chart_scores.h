#pragma once

#include <QMap>
#include <QStringList>

namespace varnel {

/// How many lessons of each kind a book has.
struct NumeroLicoesLivro {
    NumeroLicoesLivro(QString title, int dictations, int challenges, int labLessons)
        : NomeLivro(std::move(title)), NumDictation(dictations), NumChallenge(challenges),
          NumLab(labLessons) {}

    QString NomeLivro;
    int NumDictation;
    int NumChallenge;
    int NumLab;
};

/// The twelve teenage books, in book order.
QList<NumeroLicoesLivro> lessonCatalogue();

/// What the bars are called: "Lesson 3" or "Unit 3", and "Lessons 1 - 3" or "Units 1 - 2".
QStringList dictationLabels(int bookId);
QStringList challengeLabels(int bookId);

/// The best score of each lesson of one activity. The uploads spell one lesson in several ways, so
/// a lesson is known by the numbers in its label.
class BestScores {
public:
    void add(const QString& label, int score);
    /// One score for each label; 0 for a lesson that was never played.
    QList<int> of(const QStringList& labels) const;
    /// The share of `lessonCount` lessons that were passed, from 0 to 100.
    double percentPassed(int lessonCount) const;

private:
    QMap<QList<int>, int> best_;
};

/// A pupil's work in one book. A Lab lesson has no score, and counts as 100 once it was visited.
struct BookScores {
    static BookScores parse(const QString& payload);

    BestScores atividadesDIC;
    BestScores atividadesCHA;
    BestScores atividadesLAB;
};

/// With at most one decimal: "50%", "33.3%".
QString percentText(double percent);

} // namespace varnel
