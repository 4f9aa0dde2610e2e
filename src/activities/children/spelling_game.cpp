/*
 * Has the child spell each heard word tile by tile. playRounds deals a new Spelling and waits in
 * ask(), while choose() feeds it letters until it is complete and answer() is called.
 */
#include "activities/children/spelling_game.h"

namespace varnel {
namespace {
constexpr QChar usedTile = u' ';
}

SCENE_TYPE(SpellingGame)

Routine SpellingGame::playRounds(QList<children::Word> words) {
    for (const children::Word& word : children::roundWords(std::move(words))) {
        word_ = word;
        spelling_ = children::Spelling(word.text);
        tiles_ = spelling_.tiles();
        co_await ask(word.text);
    }
}

void SpellingGame::choose(int tile) {
    if (!isAsking() || tile < 0 || tile >= tiles_.size() || tiles_[tile] == usedTile)
        return;
    if (spelling_.place(tiles_[tile])) {
        // Blanked rather than removed, so that the other tiles keep their indexes.
        tiles_[tile] = usedTile;
        playEffect("pop");
    } else {
        playEffect("wrong");
        emit refused(tile);
    }
    if (spelling_.isComplete())
        answer(spelling_.points(), children::Spelling::topPoints);
    emit changed();
}

} // namespace varnel
