/*
 * Deals the words, picture choices and letter tiles for the children's games and scores the
 * results. Randomness is confined to the dealing; Spelling then tracks one word by the count of
 * letters placed.
 */
#include "activities/children/word_games.h"

#include "shared/randomizar.h"

#include <algorithm>

namespace varnel::children {

namespace {

constexpr int choicesPerRound = 4;
constexpr int decoyLetters = 2;

QList<Word> choicesFor(const Word& answer, QList<Word> words) {
    // The answer leaves the pool first, so that it cannot also turn up among the wrong choices.
    words.removeAll(answer);
    Randomizar::randomizaQualquerList(words);
    QList<Word> choices = words.mid(0, choicesPerRound - 1);
    choices.insert(randomInt(0, int(choices.size()) + 1), answer);
    return choices;
}

QString decoysFor(const QString& word) {
    QString common = "abdefghilmnoprstu";
    // Without this a decoy could be a letter of the word, and place() would accept it.
    common.removeIf([&](QChar letter) { return word.contains(letter); });
    Randomizar::randomizaQualquerList(common);
    return common.left(decoyLetters);
}

} // namespace

QList<Word> roundWords(QList<Word> words) {
    QList<Word> asked;
    while (!words.isEmpty() && asked.size() < topScore) {
        Randomizar::randomizaQualquerList(words);
        // A new shuffle may begin with the word that ended the last pass. Swapping it to the back
        // keeps the two apart, unless it is the only word.
        if (!asked.isEmpty() && asked.last() == words.first())
            std::swap(words.first(), words.last());
        asked << words.mid(0, topScore - asked.size());
    }
    return asked;
}

QList<PictureRound> pictureRounds(const QList<Word>& words) {
    QList<PictureRound> rounds;
    for (const Word& word : roundWords(words))
        rounds << PictureRound{word, choicesFor(word, words)};
    return rounds;
}

// letters_ is built from word_, so word_ must stay declared before it.
Spelling::Spelling(QString word) : word_(std::move(word)), letters_(word_ + decoysFor(word_)) {
    std::ranges::sort(letters_);
}

bool Spelling::place(QChar letter) {
    if (isComplete())
        return false;
    if (letter != word_.at(placed_)) {
        // missedAny_ lasts for the whole word and costs its point; missedNext_ only turns on the
        // hint until the right letter is placed.
        missedAny_ = missedNext_ = true;
        return false;
    }
    ++placed_;
    missedNext_ = false;
    return true;
}

QString Spelling::hint() const {
    return missedNext_ ? word_.mid(placed_, 1) : QString();
}

int Spelling::points() const {
    return missedAny_ ? 0 : topPoints;
}

int starsFor(int score) {
    if (!isPassed(score))
        return 0;
    return score == topScore ? 3 : score == topScore - 1 ? 2 : 1;
}

} // namespace varnel::children
