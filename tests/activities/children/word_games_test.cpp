/*
 * Plays the picture rounds and the spelling game through their rules alone, without a screen. The
 * rounds are drawn at random, so they are checked over fifty seeds for what must hold in any draw.
 * The spelling is fed one letter at a time and read back through its score, tiles and hint.
 */
#include "support/journey.h"

#include "activities/children/word_games.h"

namespace varnel {
namespace {

using namespace children;

TEST(PictureRounds, AskEachWordAtMostTwiceAndOfferTheAnswerOnceAmongFourDifferentPictures) {
    const QList<Word> six{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}};
    for (const QList<Word>& words : {six.mid(0, fewestWords), six}) {
        for (unsigned seed = 0; seed < 50; ++seed) {
            seedRandom(seed);
            QStringList asked;
            for (const PictureRound& round : pictureRounds(words)) {
                EXPECT_THAT(round.choices, SizeIs(4));
                EXPECT_THAT(round.choices, Contains(round.answer));
                for (const Word& choice : round.choices)
                    EXPECT_EQ(round.choices.count(choice), 1);
                // `endsWith` compares the last element of the list, so this forbids the same word
                // twice in a row; on the empty list of the first round it is false.
                EXPECT_FALSE(asked.endsWith(round.answer.text));
                asked << round.answer.text;
            }
            ASSERT_THAT(asked, SizeIs(topScore));
            EXPECT_EQ(asked.mid(0, words.size()).removeDuplicates(), 0);
            for (const Word& word : words)
                EXPECT_LE(asked.count(word.text), 2) << word.text.toStdString();
        }
    }
    EXPECT_THAT(pictureRounds({}), IsEmpty());
}

TEST(Spelling, ScoresOnlyAWordSpelledWithoutAMissedLetter) {
    // Wrong taps are not placed and cost the point once: "gggegg" has three misses and still gives
    // 0. In "eggx" the word is complete before the "x", which changes nothing.
    const std::pair<QString, int> cases[] = {
        {"egg", 1}, {"gegg", 0}, {"gggegg", 0}, {"geegeg", 0}, {"eggx", 1}};
    for (const auto& [taps, points] : cases) {
        Spelling spelling("egg");
        for (const QChar letter : taps)
            spelling.place(letter);
        EXPECT_EQ(spelling.spelled(), "egg") << taps.toStdString();
        EXPECT_EQ(spelling.points(), points) << taps.toStdString();
    }
}

TEST(Spelling, OffersEveryLetterWithTwoDecoysAndHintsOnlyAfterAMiss) {
    Spelling spelling("egg");
    EXPECT_EQ(spelling.tiles().size(), 5);
    // Five tiles are e, g, g and two decoys, so these counts also prove that no decoy is a letter
    // of the word.
    EXPECT_EQ(spelling.tiles().count('g'), 2);
    EXPECT_EQ(spelling.tiles().count('e'), 1);
    EXPECT_EQ(spelling.hint(), "");
    EXPECT_FALSE(spelling.place('g'));
    EXPECT_EQ(spelling.hint(), "e");
    EXPECT_TRUE(spelling.place('e'));
    EXPECT_EQ(spelling.hint(), "");
}

} // namespace
} // namespace varnel
