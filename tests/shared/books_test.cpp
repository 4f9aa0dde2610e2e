/*
 * Checks the fixed table of books: its order, the spellings of titles and clip paths, and how the
 * Challenge groups divide a book's lessons.
 */
#include "shared/books.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(Books, KeepTheOrderThatStoredPositionsRelyOn) {
    EXPECT_EQ(books::ids(), QList<int>({10, 11, 12, 13, 14, 15, 38, 39, 41, 43, 44, 46}));
    EXPECT_EQ(books::position(44), 10);
    EXPECT_EQ(books::position(47), -1);
    EXPECT_EQ(books::at(-1), nullptr);
    EXPECT_EQ(books::at(12), nullptr);
}

TEST(Books, AreSpelledAsEachReaderExpects) {
    EXPECT_EQ(books::escapedTitle(41), "Solvi%20Higher%201");
    EXPECT_EQ(books::escapedTitle(47), "");
    EXPECT_EQ(books::find(14)->dictationTitle(), "Solvi Pre Intermediate");
    // The path raises the first argument by one but not the second: 3 and 7 give 4_7.
    EXPECT_EQ(books::find(43)->clipPath(3, 7), "Sons/Dictation/SolviHigher2/SH2_dictation_4_7");
}

TEST(Books, HaveChallengeGroupsThatCoverEveryLessonOnce) {
    for (const int id : books::ids()) {
        int next = 1;
        for (int group = 0; group < books::challengeGroupCount; ++group) {
            // Each group has to start right after the last lesson of the one before, without a gap
            // or an overlap.
            EXPECT_EQ(books::challengeGroup(id, group).first, next) << id;
            next = books::challengeGroup(id, group).last + 1;
        }
    }
    EXPECT_EQ(books::challengeLabel(38, 3), "Lessons 10-12");
    EXPECT_EQ(books::challengeLabel(43, 1), "Unit 3");
    EXPECT_EQ(books::challengeGroup(15, 0).text("%20-%20"), "1%20-%202");
}

} // namespace
} // namespace varnel
