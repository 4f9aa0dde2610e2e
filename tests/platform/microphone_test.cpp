/*
 * Checks that recordings are converted to 44100 Hz and stop at the length asked for, and that
 * quiet ends are trimmed off.
 */
#include "support/journey.h"

#include "platform/audio/microphone.h"

#include <numbers>

namespace varnel {
namespace {

using Microphones = SceneTest;

float sine(double hertz, std::size_t sample, int rate) {
    return float(std::sin(2 * std::numbers::pi * hertz * double(sample) / rate));
}

TEST_F(Microphones, AnyRateComesOutAs44100HzAndNoLongerThanAsked) {
    for (const int rate : {16000, 44100, 48000, 96000}) {
        Pcm tone{{}, rate, 1};
        for (int i = 0; i < rate; ++i)
            tone.samples.push_back(sine(300, i, rate));
        // The tone lasts one second and the recording two. 300 Hz fits a second in whole waves, so
        // the repeated tone joins without a jump.
        microphone().simulate(tone);
        microphone().start(2);
        app.wait(2.5);
        EXPECT_FALSE(microphone().isRecording());

        const Pcm heard = microphone().stop();
        ASSERT_EQ(heard.samples.size(), 2 * 44100) << rate;
        for (std::size_t i = 10; i < heard.samples.size(); i += 997)
            ASSERT_NEAR(heard.samples[i], sine(300, i, 44100), 0.01) << rate;
    }
}

TEST(Trimming, TakesOnlyWholeQuietMomentsFromTheEnds) {
    EXPECT_THAT(trimmed({{0, 0, 0.5, 0, -0.25, 0}}, 0).samples, ElementsAre(0.5, 0, -0.25));
    // Two channels are cut in pairs: (0,0) goes from both ends, but the zeros beside a 1 stay.
    EXPECT_THAT(trimmed({{0, 0, 0, 1, 1, 0, 0, 0}, 44100, 2}, 0).samples, ElementsAre(0, 1, 1, 0));
    EXPECT_THAT(trimmed({{0.25, -0.25}}, 0.25).samples, IsEmpty());
}

} // namespace
} // namespace varnel
