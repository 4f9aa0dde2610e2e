/*
 * Runs rounds in which a child hears a word and taps its picture. playRounds sets up a round and
 * suspends in ask(); choose() records each tap, and the right one calls answer() to end the round.
 */
#include "activities/children/picture_game.h"

namespace varnel {

SCENE_TYPE(PictureGame)

Routine PictureGame::playRounds(QList<children::Word> words) {
    const QList<children::PictureRound> rounds = children::pictureRounds(words);
    for (const children::PictureRound& round : rounds) {
        round_ = round;
        tapped_.clear();
        co_await ask(round.answer.text);
    }
}

QVariantList PictureGame::cards() const {
    QVariantList cards;
    for (const children::Word& word : round_.choices) {
        const bool isTapped = tapped_.contains(word);
        cards << QVariantMap{{"word", word.text},
                             {"picture", word.picture},
                             {"isRight", isTapped && word == round_.answer},
                             {"isWrong", isTapped && word != round_.answer}};
    }
    return cards;
}

void PictureGame::choose(int card) {
    // An index outside the choices yields a word with no text, which the next check ignores.
    const children::Word word = round_.choices.value(card);
    if (!isAsking() || word.text.isEmpty() || tapped_.contains(word))
        return;
    tapped_.append(word);
    if (word == round_.answer) {
        // This tap is already in tapped_, so a size of 1 means right at once; after one wrong tap
        // it is 2 and wins no star.
        answer(tapped_.size() == 1 ? 1 : 0, 1);
    } else {
        playEffect("wrong");
        emit changed();
    }
}

} // namespace varnel
