/*
 * Checks the WAV writer and reader byte by byte. Files are built in memory with writeWav,
 * inspected or altered at fixed offsets through two small helpers, and handed to readWav, which
 * must return the samples or refuse. The offsets rely on the 44-byte header that the first test
 * pins down.
 */
#include "support/journey.h"

#include "platform/audio/wav.h"

#include <QtEndian>

namespace varnel {
namespace {

// The type chosen by the caller sets how many bytes are read. Nothing checks the range, so offset
// plus that size must lie within the file.
template <class Integer>
Integer numberAt(const QByteArray& file, qsizetype offset) {
    return qFromLittleEndian<Integer>(file.constData() + offset);
}

// The width of the value decides how many bytes are overwritten, so a wider type than the field
// would also destroy its neighbour.
template <class Integer>
void putAt(QByteArray& file, qsizetype offset, Integer value) {
    qToLittleEndian(value, file.data() + offset);
}

TEST(Wav, TheHeaderCountsWhatFollowsIt) {
    const Pcm stereo{{0.5F, -0.5F, 1, -1, 0, 0.25F}, 22050, 2};
    const QByteArray file = writeWav(stereo);
    // Six samples of two bytes each make the 12 bytes after the header.
    ASSERT_EQ(file.size(), 44 + 12);
    EXPECT_EQ(file.first(4), "RIFF");
    // The RIFF size leaves out its own eight leading bytes: 56 - 8 = 48.
    EXPECT_EQ(numberAt<quint32>(file, 4), 36 + 12);
    EXPECT_EQ(file.sliced(8, 8), "WAVEfmt ");
    EXPECT_EQ(numberAt<quint32>(file, 16), 16);
    EXPECT_EQ(numberAt<quint16>(file, 20), 1);
    EXPECT_EQ(numberAt<quint16>(file, 22), 2);
    EXPECT_EQ(numberAt<quint32>(file, 24), 22050);
    EXPECT_EQ(numberAt<quint32>(file, 28), 2 * 2 * 22050);
    EXPECT_EQ(numberAt<quint16>(file, 32), 4);
    EXPECT_EQ(numberAt<quint16>(file, 34), 16);
    EXPECT_EQ(file.sliced(36, 4), "data");
    EXPECT_EQ(numberAt<quint32>(file, 40), 12);

    // No samples are given, but ten are announced, so the data size is already 10 * 2 = 20.
    EXPECT_EQ(numberAt<quint32>(writeWav(Pcm{{}}, 10), 40), 20) << "Samples still to come count";
}

TEST(Wav, SamplesAreCutTowardZeroAndComeBackAsTheLeftChannel) {
    const QByteArray file = writeWav(Pcm{{0.5F, -0.5F, 1, -1, 1.5F, 0}, 44100, 2});
    QList<qint16> stored;
    for (qsizetype at = 44; at < file.size(); at += 2)
        stored << numberAt<qint16>(file, at);
    // 0.5 * 32767 is 16383.5 and loses its fraction, on the negative side too; 1.5 is held at
    // 32767.
    EXPECT_THAT(stored, ElementsAre(16383, -16383, 32767, -32767, 32767, 0));

    const auto read = readWav(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rate, 44100);
    EXPECT_DOUBLE_EQ(durationOf(*read), 3.0 / 44100);
    // Reading divides by 32768 while writing multiplies by 32767, so a round trip does not give
    // back exactly 0.5 or 1. The left channel is every other stored value, starting with the
    // first.
    EXPECT_THAT(channelOf(*read, 0).samples,
                ElementsAre(16383 / 32768.0F, 32767 / 32768.0F, 32767 / 32768.0F));
}

TEST(Wav, OtherChunksArePassedOverToTheSamples) {
    QByteArray file = writeWav(Pcm{{0.5F}});
    // An odd-sized chunk is padded to an even length.
    file.insert(36, QByteArray("LIST\x03\0\0\0abc\0", 12));
    // The file grew from 46 to 58 bytes, so the size becomes 50. The explicit quint32 matters: the
    // difference is a qsizetype, and writing eight bytes would run over "WAVE".
    putAt<quint32>(file, 4, file.size() - 8);
    const auto read = readWav(file);
    ASSERT_TRUE(read);
    EXPECT_THAT(read->samples, ElementsAre(16383 / 32768.0F));
}

TEST(Wav, AShortOrHostileFileIsRefused) {
    const QByteArray good = writeWav(Pcm{{0.5F, 0.25F}});
    const auto changed = [&](qsizetype offset, auto value) {
        // Each case alters its own copy, so exactly one field is wrong at a time.
        QByteArray file = good;
        putAt(file, offset, value);
        return file;
    };
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"only the RIFF header", good.first(12)},
        {"cut inside the format", good.first(30)},
        {"cut inside the samples", good.first(46)},
        {"not RIFF", changed(0, quint32(0x46464952 + 1))},
        {"not WAVE", changed(8, quint32(0))},
        {"a format that runs past the end", changed(16, quint32(0xFFFFFFFF))},
        {"a format too short to read", changed(16, quint32(8))},
        {"a data size past the end", changed(40, quint32(0x7FFFFFFF))},
        {"compressed", changed(20, quint16(2))},
        {"no channels", changed(22, quint16(0))},
        {"no rate", changed(24, qint32(0))},
        {"a negative rate", changed(24, qint32(-44100))},
        {"eight bits", changed(34, quint16(8))},
    };
    for (const auto& [fault, file] : cases)
        EXPECT_FALSE(readWav(file)) << fault;
    // The unaltered file must still be read; otherwise the refusals above would prove nothing
    // about the fields they change.
    EXPECT_TRUE(readWav(good));
}

TEST(Wav, TheExtensionIsAddedOnce) {
    // An existing extension is recognised in either case and kept as typed, while a bare "wav"
    // without a dot counts as a name.
    for (const auto& [name, file] :
         {std::pair{"take", "take.wav"}, std::pair{"take.WAV", "take.WAV"},
          std::pair{"a/b.wav", "a/b.wav"}, std::pair{"wav", "wav.wav"}})
        EXPECT_EQ(wavFileName(name), file);
}

} // namespace
} // namespace varnel
