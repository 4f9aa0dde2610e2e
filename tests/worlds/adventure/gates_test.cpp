/*
 * Pins down which activities the gates of each kind of book offer, with their labels and indices.
 * gatesOf turns a book into lines of text, so that one comparison covers the whole book and a
 * failure prints readable lines.
 */
#include "worlds/adventure/stage/gates.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace varnel {
namespace {

/// The six gates of a book in the order they are met: each button's id, label and activity index.
std::vector<std::string> gatesOf(int book) {
    // Two lines for each stage, the checkpoint before the finish, so expected[3] is the finish of
    // stage 2.
    std::vector<std::string> lines;
    for (int stage = 1; stage <= 3; ++stage)
        for (const gates::Gate gate : {gates::Gate::checkpoint, gates::Gate::finish}) {
            QStringList buttons;
            for (const QString& id : gates::activityIds(book, stage, gate))
                buttons << QString("%1 %2 [%3]")
                               .arg(id, gates::label(book, id))
                               .arg(gates::activityIndex(book, id));
            lines.push_back(buttons.join("; ").toStdString());
        }
    return lines;
}

TEST(Gates, OfTwelveLessonBooks) {
    // A challenge here bears the number of the last dictation at its gate, not its own index: C5
    // stands beside D5 and has index 1. The fourth gate has three dictations and no challenge.
    const std::vector<std::string> expected{
        "D0 Dictation - Lesson 1 [0]; D1 Dictation - Lesson 2 [1]",
        "D2 Dictation - Lesson 3 [2]; D3 Dictation - Lesson 4 [3]; C3 Challenge - Lessons 1-3 [0]",
        "D4 Dictation - Lesson 5 [4]; D5 Dictation - Lesson 6 [5]; C5 Challenge - Lessons 4-6 [1]",
        "D6 Dictation - Lesson 7 [6]; D7 Dictation - Lesson 8 [7]; D8 Dictation - Lesson 9 [8]",
        "D9 Dictation - Lesson 10 [9]; C9 Challenge - Lessons 7-9 [2]",
        "D10 Dictation - Lesson 11 [10]; D11 Dictation - Lesson 12 [11]; "
        "C11 Challenge - Lessons 10-12 [3]"};
    for (const int book : {10, 11, 12, 13, 44, 46, 38, 39})
        EXPECT_EQ(gatesOf(book), expected) << book;
}

TEST(Gates, OfEightLessonBooks) {
    // Here a challenge's number equals its index. Challenges start at the third gate, and each
    // covers two lessons: C2 has index 2 and covers lessons 5-6.
    const std::vector<std::string> expected{
        "D0 Dictation - Lesson 1 [0]; D1 Dictation - Lesson 2 [1]",
        "D2 Dictation - Lesson 3 [2]; D3 Dictation - Lesson 4 [3]",
        "D4 Dictation - Lesson 5 [4]; C0 Challenge - Lessons 1-2 [0]",
        "D5 Dictation - Lesson 6 [5]; C1 Challenge - Lessons 3-4 [1]",
        "D6 Dictation - Lesson 7 [6]; C2 Challenge - Lessons 5-6 [2]",
        "D7 Dictation - Lesson 8 [7]; C3 Challenge - Lessons 7-8 [3]"};
    for (const int book : {14, 15})
        EXPECT_EQ(gatesOf(book), expected) << book;
}

TEST(Gates, OfSixUnitBooks) {
    // One dictation at each gate. The challenges cover two units and one unit in turn, so the
    // label has to switch between "Units 1-2" and "Unit 3".
    const std::vector<std::string> expected{
        "D0 Dictation - Unit 1 [0]",
        "D1 Dictation - Unit 2 [1]",
        "D2 Dictation - Unit 3 [2]; C0 Challenge - Units 1-2 [0]",
        "D3 Dictation - Unit 4 [3]; C1 Challenge - Unit 3 [1]",
        "D4 Dictation - Unit 5 [4]; C2 Challenge - Units 4-5 [2]",
        "D5 Dictation - Unit 6 [5]; C3 Challenge - Unit 6 [3]"};
    for (const int book : {41, 43})
        EXPECT_EQ(gatesOf(book), expected) << book;
}

} // namespace
} // namespace varnel
