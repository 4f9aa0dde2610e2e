/*
 * Pins down the text form of the progress properties, which are mostly lists of values joined by
 * "|". The tests follow a value through its life: two copies are merged, a value is judged by the
 * form of its property, damaged lists are filled up, and challenge entries are marked as done.
 * Several of the starting values depend on the book number.
 */
#include "progress/property.h"

#include <gtest/gtest.h>

namespace varnel::progress {
namespace {

using enum Property;

TEST(ProgressProperty, MergingLosesNothingOfEitherSide) {
    const struct {
        Property property;
        const char *local, *remote, *expected;
    } cases[] = {
        {dicsCompletos, "S|N|N", "N|N|S", "S|N|S"},
        {dicsCompletos, "S|N|N", "", "S|N|N"},
        {dicsCompletos, "", "N|S", "N|S"},
        {dicsCompletos, "S", "N|S|N", "S|S|N"},
        {dicsCompletos, "?|S|N", "N|x", "N|S|N"},
        {bestScore, "90|9|0", "100|8|x", "100|9|0"},
        {faseAtual, "1", "3", "1"},
        {faseAtual, "", "3", "3"},
        {jaJogouAdventure, "S", "", "S"},
        {jaJogouAdventure, "", "S", "S"},
    };
    for (const auto& [property, local, remote, expected] : cases)
        EXPECT_EQ(merged(property, local, remote), expected) << local << " with " << remote;
}

TEST(ProgressProperty, OnlyAValueOfThePropertysOwnFormIsTaken) {
    // Twelve entries are the right length for the four lists of completed work; adding "|S" makes
    // thirteen, and mid(2) cuts off the first to leave eleven.
    const QString twelve = "S|S|S|N|S|N|S|S|S|N|S|N";
    const struct {
        Property property;
        QString value;
        bool isTaken;
    } cases[] = {
        {chasCompletos, twelve, true},
        {dicsCompletosSemAdv, "N|N|N|N|N|N|N|N|N|N|N|N", true},
        {dicsCompletos, twelve + "|S", false},
        {chasCompletosSemAdv, twelve.mid(2), false},
        {dicsCompletos, QString(twelve).replace('N', 'n'), false},
        {adventureFaseCompleta, "S|N|N|N|N|N", true},
        {adventureFaseCompleta, twelve, false},
        {bestScore, "0|145|37", true},
        {bestScore, "0|145", false},
        {bestScore, "0|-5|37", false},
        {bestScore, "0| 5|37", false},
        {bestScore, "0|9999999999|37", false},
        {faseAtual, "3", true},
        {faseAtual, "0", false},
        {faseAtual, "4", false},
        {faseAtual, "+2", false},
        {jaJogouAdventure, "S", true},
        {jaJogouAdventure, "N", false},
    };
    for (const auto& [property, value, isTaken] : cases)
        EXPECT_EQ(isWellFormed(property, value), isTaken)
            << baseName(property).toStdString() << " = " << value.toStdString();
    for (const Property property : allProperties)
        EXPECT_TRUE(isWellFormed(property, "")) << "The school holds nothing yet";
}

TEST(ProgressProperty, AShortOrDamagedListIsCompletedFromItsFirstValue) {
    EXPECT_EQ(completed(dicsCompletosSemAdv, 10, "N|S"), "N|S|N|N|N|N|N|N|N|N|N|N");
    EXPECT_EQ(completed(chasCompletosSemAdv, 41, ""), "S|S|S|N|S|N|S|S|S|N|S|N");
    // The good first entry stays, while "oops" and the ten missing entries come from the first
    // value of book 41.
    EXPECT_EQ(completed(chasCompletos, 41, "S|oops"), "S|N|N|N|S|S|S|S|S|S|S|S");
    EXPECT_EQ(completed(bestScore, 10, "x|77"), "0|77|0");
}

TEST(ProgressProperty, EachChallengeGroupHasAnOpenEntryOfItsOwn) {
    for (const Property list : {chasCompletos, chasCompletosSemAdv})
        for (const int book : {10, 14, 41}) {
            QString value = firstValue(list, book);
            for (int group = 0; group < 4; ++group) {
                const int entry = challengeEntry(list, book, group);
                // Each entry is marked before the next group is asked, so two groups sharing one
                // would fail here.
                EXPECT_FALSE(isDone(value, entry));
                value = withDone(value, entry);
            }
            // Nothing is left open after four marks, so the first value has no open entry that
            // belongs to no group.
            EXPECT_FALSE(value.contains('N'));
            // Groups run from 0 to 3; the entry given for 4 must leave the list unchanged when
            // marked.
            EXPECT_EQ(withDone("N|N", challengeEntry(list, book, 4)), "N|N");
        }
}

} // namespace
} // namespace varnel::progress
