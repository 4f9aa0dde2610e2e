/*
 * Pins down how the player writes times and how the video menu reads its lesson list and captions.
 */
#include "support/journey.h"

#include "menu/player/tracks.h"
#include "menu/video/lesson_list.h"

namespace varnel {
namespace {

TEST(Tracks, TimesAreTruncatedAndHaveNoHours) {
    EXPECT_EQ(tracks::timeText(59.9), "00:59");
    EXPECT_EQ(tracks::timeText(61), "01:01");
    EXPECT_EQ(tracks::timeText(6000), "100:00");
}

TEST(LessonList, IgnoresSurroundingSpaceAndMalformedLessons) {
    // Lesson 2 lacks the opening brace and 3 has too few fields, so both go; 4 is kept without its
    // closing brace.
    EXPECT_THAT(parseLessonList("\n1;One;{a_A,b_B|2;No brace;c_C|3;Short||4;Lição 4;{d_D\r\n"),
                ElementsAre(VideoLesson{"One", {"a_A", "b_B"}}, VideoLesson{"Lição 4", {"d_D"}}));
}

TEST(LessonList, ACaptionLiesBetweenTheFirstTwoUnderscores) {
    EXPECT_EQ(captionOf("a_Hello_2"), "Hello");
    EXPECT_EQ(captionOf("a_Hello"), "Hello");
    EXPECT_FALSE(captionOf("Hello"));
}

} // namespace
} // namespace varnel
