/*
 * Follows sound from file bytes to the mixer: a source's timing and volume, the decoding of clips,
 * the check that tells sound from other data, and the writing of WAV files. The source tests
 * listen through the shared Mixer::current(), using clips of constant level so that the expected
 * mix is plain arithmetic.
 */
#include "support/journey.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_check.h"
#include "platform/audio/wav.h"
#include "platform/storage/files.h"

#include <QtEndian>

namespace varnel {
namespace {

using Audio = SceneTest;

// With every sample equal, the result does not depend on the clip's rate or on where in the clip
// the mixer reads.
AudioClip steady(float level, int rate, double seconds) {
    return {"steady", Pcm{std::vector<float>(std::size_t(rate * seconds), level), rate}};
}

float mixedLevel() {
    std::array<float, 8> out{};
    Mixer::current().mix(out);
    return out.back();
}

TEST_F(Audio, ASourceKeepsTimeWithoutASpeakerAndFeedsTheMixer) {
    const Node node = app.loadText("Item { AudioSource { volume: 0.5 } }");
    AudioSource& source = *node.component<AudioSource>();
    source.play(steady(0.5, 22050, 1));
    source.playOneShot(steady(0.25, 44100, 1));
    // The volume applies to both sounds: 0.5 * 0.5 + 0.25 * 0.5 = 0.375.
    EXPECT_FLOAT_EQ(mixedLevel(), 0.375);
    source.setMuted(true);
    EXPECT_FLOAT_EQ(mixedLevel(), 0);

    app.wait(0.5);
    // The second spent paused must not count: the time stays at 0.5, and another 0.55 then passes
    // the end of the one-second clip.
    source.pause();
    app.wait(1);
    source.resume();
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
    app.wait(0.55);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(app.sounds(), SizeIs(2));

    // Unmuted first, so that the silence below can come from hiding the node alone.
    source.setMuted(false);
    source.play();
    node.hide();
    EXPECT_FLOAT_EQ(mixedLevel(), 0);
}

TEST_F(Audio, SpeechIsDecodedWholeAndGarbageIsRefused) {
    const AudioClip speech = AudioClip::load("Sons/Dictation/Pallomar1/PL1_dictation_1_1");
    EXPECT_GT(speech.length(), 1);
    EXPECT_GT(std::ranges::max(speech.sound().samples), 0.1);
    for (const QByteArray& garbage : {QByteArray(), QByteArray(4000, 'x'), QByteArray("RIFF")})
        EXPECT_FALSE(AudioClip::decode("garbage", garbage));
}

/// MPEG 1 layer III frames at 128 kbit/s and 44.1 kHz, of 417 bytes each, silent.
QByteArray mp3Frames(int count) {
    // A frame's length is 144 * 128000 / 44100, rounded down to 417: four header bytes and 413 of
    // content.
    QByteArray frames;
    for (int frame = 0; frame < count; ++frame)
        frames += QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(413, '\0');
    return frames;
}

TEST(SoundCheck, KnowsASoundFromItsFirstFramesAndAnythingElseFromThem) {
    QFile track(resources::mediaFile("school/sounds/modulo47/Lesson 1/1 - Pets.mp3"));
    ASSERT_TRUE(track.open(QFile::ReadOnly));
    // An ID3 size has seven bits to a byte, so the closing 02 01 means 2 * 128 + 1 = 257, the
    // number of bytes that follow the header.
    const QByteArray tag = QByteArray("ID3\x04\0\0\0\0\x02\x01", 10) + QByteArray(257, '\0');
    QByteArray brokenSecond = mp3Frames(3);
    // The second byte of the second frame, where the rest of the sync bits belong.
    brokenSecond[417 + 1] = '\x12';
    // A whole frame is enough if the file ends with it or another frame follows: 417 bytes pass,
    // but 417 with 500 bytes of junk fail, and so do two frames that lack their last byte.
    const struct {
        const char* what;
        QByteArray file;
        bool isSound;
    } cases[] = {
        {"a track of the school", track.readAll(), true},
        {"a WAV file", writeWav({{0, 0.5F, -0.5F}, 8000, 1}), true},
        {"three frames in a row", mp3Frames(3), true},
        {"a single whole frame", mp3Frames(1), true},
        {"frames after a tag and padding", tag + QByteArray(100, '\0') + mp3Frames(3), true},
        {"nothing", {}, false},
        {"a page", "<html><body>Not found</body></html>", false},
        {"a frame header alone", mp3Frames(1).first(4), false},
        {"a frame cut short", mp3Frames(2).chopped(1), false},
        {"a frame that no frame follows", mp3Frames(1) + QByteArray(500, 'x'), false},
        {"a broken second header", brokenSecond, false},
        {"a tag alone", tag, false},
        {"a WAV header without samples", writeWav({{}, 8000, 1}), false},
        {"a sync word before junk", QByteArray("\xFF\xE0") + QByteArray(4000, '\x55'), false},
    };
    for (const auto& [what, file, isSound] : cases)
        EXPECT_EQ(holdsSound(file), isSound) << what;
}

/// A tiny file whose format fields are set as the reader finds them.
QByteArray wavWith(quint16 channels, quint32 rate) {
    QByteArray file = writeWav({{0, 0.5F}, 8000, 1});
    // Bytes 22 and 24 hold the channel count and the sample rate, both little-endian. The fields
    // derived from them keep the values for one channel at 8000 Hz.
    qToLittleEndian(channels, file.data() + 22);
    qToLittleEndian(rate, file.data() + 24);
    return file;
}

TEST(Wav, AnyFormatThatIsReadCanBeWrittenAgain) {
    // The second format strains the header's derived fields: 65535 * 384000 is over 25 billion
    // bytes a second even at one byte a sample, more than 32 bits hold.
    const std::pair<quint16, quint32> formats[] = {{1, 8000}, {65535, 384000}, {4096, 300000}};
    for (const auto& [channels, rate] : formats) {
        const auto sound = readWav(wavWith(channels, rate));
        ASSERT_TRUE(sound) << channels;
        const auto again = readWav(writeWav(*sound));
        ASSERT_TRUE(again) << channels;
        EXPECT_EQ(again->channels, channels);
        EXPECT_EQ(again->rate, int(rate));
    }
}

} // namespace
} // namespace varnel
