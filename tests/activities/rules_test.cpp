/*
 * Checks the rules behind the activities against tables of cases: what the filter leaves of a
 * typed text, how typed words are marked against the accepted spellings, how a challenge's score
 * is rounded and when a group of questions may be played. One test goes through the launcher's
 * scene to the dictation instead and looks at which book and lesson it stored.
 */
#include "activities/challenge/questions.h"
#include "activities/challenge/score.h"
#include "activities/dictation/answer_rules.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "support/journey.h"

namespace varnel {
namespace {

TEST(DictationRules, TheFilterHoldsAfterAnyChangeAndKeepsTheCaret) {
    // "|" is the caret.
    const std::pair<QString, QString> cases[] = {
        {"It's 9:30, well-known!?|", "It's 9:30, well-known!?|"},
        {"caf\u00e9|", "caf|"},
        {"a<|b", "a|b"},
        {"\u00bd \U0001D7D8|", "\u00bd \U0001D7D8|"},
        {".|Hi", "|Hi"},
        {"| , Hi", "|Hi"},
        {"Hi  |", "Hi |"},
        {"Hi | you", "Hi| you"},
        {"Hi |, you", "Hi|, you"},
        {"Hi ,|you", "Hi |you"},
        {" <b>Yes</b> ,  I\tam .|", "bYesb Iam |"},
        {"a # b| c", "a b| c"},
    };
    for (const auto& [before, after] : cases) {
        // The caret is the marker's index in the text without the marker. "a<|b" goes in as "a<b"
        // with the caret at 2 and comes out as "ab" with the caret at 1, since the character
        // dropped stood before it.
        auto [text, caret] =
            dictation::filtered({QString(before).remove('|'), before.indexOf('|')});
        EXPECT_EQ(text.insert(caret, '|'), after);
    }
}

TEST(DictationRules, WordsAreComparedPlaceByPlace) {
    struct Case {
        QStringList spellings;
        QString typed;
        bool isRight;
        QString marked;
    };
    const QStringList yes{"Yes, I am.", "Yes I am."};
    // Each place accepts the word that any spelling has there, so "A E C" is right although
    // neither spelling reads so. A missing full stop is forgiven, a missing question mark is not.
    // A missing word makes the answer wrong without marking anything, as in "Yes I".
    const Case cases[] = {
        {yes, "Yes I am", true, "Yes I am"},
        {yes, "Yes! I, am! ", true, "Yes! I, am!"},
        {yes, "yes I am.", false, "<color=red>yes</color> I am."},
        {yes, "Yes I", false, "Yes I"},
        {yes, "Yes I am am", false, "Yes I am <color=red>am</color>"},
        {yes, "Yes I am..", false, "Yes I <color=red>am..</color>"},
        {{"Are you 9?"}, "Are you 9", false, "Are you <color=red>9</color>"},
        {{"A B C", "D E C"}, "A E C", true, "A E C"},
    };
    for (const Case& one : cases) {
        QList<dictation::Words> spellings;
        for (const QString& spelling : one.spellings)
            spellings.append(dictation::wordsOf(spelling));
        const auto result = dictation::compare(dictation::wordsOf(one.typed), spellings);
        EXPECT_EQ(result.marked, one.marked);
        EXPECT_EQ(result.isRight, one.isRight) << one.typed.toStdString();
        EXPECT_EQ(result.wrongWords, one.marked.count("<color"));
    }
}

class DeveloperLauncher : public SceneTest {};

TEST_F(DeveloperLauncher, OpensTheDictationAloneForABookAndALessonInRange) {
    app.load("testDic");
    app.type("bookField", "5");
    app.type("lessonField", "3");
    app.tap("text:Start");
    // Book 5 is refused, so the launcher is still the only scene. The 3 in the lesson field stays
    // for the second try.
    EXPECT_EQ(app.scenes(), QStringList{"testDic"});

    app.type("bookField", "2");
    app.tap("text:Start");
    app.waitForScene("Dictation");
    EXPECT_EQ(std::pair(prefs::getInt("numLivro"), prefs::getInt("numLicao")), std::pair(2, 3));
    // It plays what the book menu chose last; here nothing was chosen.
    EXPECT_EQ(app.text("txtTitulo"), "Pallomar 1 - Lesson 1");
}

TEST(ChallengeRules, EachFormOfTheScoreRoundsItsOwnWay) {
    const auto forms = [](ChallengeScore score) {
        return std::tuple(score.exact(), score.shown(), score.stored(), score.points());
    };
    EXPECT_EQ(forms({13, 20}), std::tuple(65.0, 65, 65, 6));
    // A half shows the difference: 62.5 is shown as 63 but stored as 62, while 87.5 gives 88 in
    // both. The stored form rounds a half to the even number, the shown one rounds it up. The
    // points are the full tens: 87.5 gives 8.
    EXPECT_EQ(forms({10, 16}), std::tuple(62.5, 63, 62, 6));
    EXPECT_EQ(forms({14, 16}), std::tuple(87.5, 88, 88, 8));
}

TEST(ChallengeRules, AGroupWithSomethingMissingIsNotPlayed) {
    resources::mount();
    ilha group = readChallengeBooks().at(0).ilhas.at(0);
    // Without its last phase the group has 16 questions left: too few for a game of 20, enough for
    // one of 16.
    group.lessons.removeLast();
    EXPECT_FALSE(isPlayable(group, 20));
    EXPECT_TRUE(isPlayable(group, 16));
    // One entry missing from one question is enough to refuse the whole group.
    group.lessons[2].exercicios[1].pack.removeLast();
    EXPECT_FALSE(isPlayable(group, 16));
}

} // namespace
} // namespace varnel
