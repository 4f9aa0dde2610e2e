#pragma once

#include "worlds/map/rules/children_book.h"

/// The rules of the two children's activities. Both give at most `topScore` points.
namespace varnel::children {

/// The child hears `answer` and taps it among `choices`. Right at the first tap is one point.
struct PictureRound {
    Word answer;
    QList<Word> choices;
};

/// The words of a game's `topScore` rounds. No word returns before all were asked, and none comes
/// twice in a row, so a set of `fewestWords` or more asks none of them more than twice.
QList<Word> roundWords(QList<Word> words);

QList<PictureRound> pictureRounds(const QList<Word>& words);

/// One word being spelled with letter tiles, from left to right.
class Spelling {
public:
    /// One a round, as in the picture game, so that the score counts the words asked.
    static constexpr int topPoints = 1;

    Spelling() = default;
    explicit Spelling(QString word);

    /// The word's letters and two that it lacks. They are in alphabetical order, because a shuffle
    /// now and then spells something that no child should read.
    const QString& tiles() const { return letters_; }
    QString spelled() const { return word_.left(placed_); }
    bool isComplete() const { return placed_ == word_.size(); }

    /// Places the letter if it is the next one, and otherwise counts a mistake.
    bool place(QChar letter);

    /// The next letter once the child has missed it, so that nobody gets stuck; otherwise empty.
    QString hint() const;

    /// The point for a word spelled without a missed letter, otherwise none.
    int points() const;

private:
    QString word_;
    QString letters_;
    qsizetype placed_ = 0;
    bool missedAny_ = false;
    bool missedNext_ = false;
};

/// One to three stars for a pass, none otherwise.
int starsFor(int score);

} // namespace varnel::children
