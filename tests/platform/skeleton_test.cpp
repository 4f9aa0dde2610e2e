/*
 * Parses a two-bone arm from text, plays its animations on one or two tracks, and checks the pose,
 * the completion calls and the errors for broken rigs.
 */
#include "platform/animation/skeleton_player.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

using Repeat = SkeletonPlayer::Repeat;

Skeleton arm() {
    QString error;
    return Skeleton::parse(R"(
        sheet 40 40
        bone shoulder - 0 50
        bone hand shoulder 0 -20   # hangs down
        part hand 0 0 10 10 5 5
        animation raise 1
            shoulder angle 0 90
        animation wave 1
            hand angle 30
            shoulder angle 10 20 10)",
                           error)
        .value();
}

TEST(Skeleton, APartFollowsTheBonesAboveIt) {
    SkeletonPlayer player(arm());
    // (5, 5) is the part's pivot, so it maps to the hand bone itself. The bone is at 50 - 20 = 30
    // above the origin, and the placed parts count y downwards, hence -30.
    const auto hand = [&] { return player.rig().placeParts(player.pose())[0].map(QPointF(5, 5)); };
    EXPECT_EQ(hand(), QPointF(0, -30));

    player.play(0, "raise", Repeat::once);
    player.advance(5);
    // Five seconds run past the one-second animation, which holds its last key. At 90 degrees the
    // hand points sideways from the shoulder.
    EXPECT_EQ(hand(), QPointF(20, -50));
}

TEST(Skeleton, OnlyAnAnimationPlayedOnceToItsEndCompletes) {
    SkeletonPlayer player(arm());
    int completions = 0;
    const auto count = [&] { ++completions; };

    player.play(0, "raise", Repeat::once, count);
    player.advance(0.9);
    // Replacing an unfinished animation does not complete it, and the new one starts from 0: 3.5 s
    // of looping end halfway, at 45 degrees.
    player.play(0, "raise", Repeat::loop, count);
    player.advance(3.5);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(player.pose()[0].angle, 45);

    player.play(0, "raise", Repeat::once, count);
    player.advance(1);
    player.advance(1);
    EXPECT_EQ(completions, 1);
}

TEST(Skeleton, TheSecondTrackOverridesOnlyWhatItHasKeysFor) {
    SkeletonPlayer player(arm());
    player.play(0, "wave", Repeat::loop);
    player.play(1, "raise", Repeat::once);
    // A failed play leaves the track's animation running.
    EXPECT_FALSE(player.play(1, "missing", Repeat::once));
    player.advance(1);
    EXPECT_DOUBLE_EQ(player.pose()[0].angle, 90);
    EXPECT_DOUBLE_EQ(player.pose()[1].angle, 30);
}

TEST(Skeleton, ABrokenRigIsRefusedWithItsLine) {
    for (const char* line : {"bone b nobody 0 0", "bone", "part a 1 2 3", "animation run 0",
                             "a angle 1 2", "sheet 0 0"}) {
        QString error;
        EXPECT_FALSE(Skeleton::parse(QString("bone a - 0 0\n") + line, error)) << line;
        EXPECT_TRUE(error.startsWith("line 2")) << line;
    }
}

} // namespace
} // namespace varnel
