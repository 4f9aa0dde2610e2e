/*
 * Holds the arithmetic on samples and the conversion between them and WAV bytes; MP3 goes through
 * other functions, chosen by the file's extension. Mixing adds without limiting, so sums may pass
 * 1 until the sound is normalized or clamped on writing.
 */
#include "media/core/sound.h"

#include "media/core/files.h"
#include "media/core/mp3.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace varnel::media {

namespace {

constexpr float fullScale = 32767;
constexpr int bytesPerSample = 2;

QByteArray toWav(const Sound& sound) {
    // The 36 bytes are what follows the RIFF size field apart from samples: 4 for WAVE, 24 for the
    // format chunk and 8 for the data header. One second at 44100 has 88200 bytes of data and a
    // RIFF size of 88236.
    constexpr quint32 formatSize = 16, headerRest = 36;
    constexpr quint16 pcm = 1, channels = 1, bits = 16;
    const auto dataSize = quint32(sound.samples.size() * bytesPerSample);

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writes are needed because streaming a string would put its length in front.
    out.writeRawData("RIFF", 4);
    out << headerRest + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    out << formatSize << pcm << channels << quint32(sound.rate)
        << quint32(sound.rate * bytesPerSample) << quint16(bytesPerSample) << bits;
    out.writeRawData("data", 4);
    out << dataSize;

    wav.reserve(wav.size() + dataSize);
    for (const float sample : sound.samples) {
        // Clamping keeps louder samples within the range of 16 bits.
        const auto value = qToLittleEndian(qint16(std::clamp(sample, -1.f, 1.f) * fullScale));
        wav.append(reinterpret_cast<const char*>(&value), bytesPerSample);
    }
    return wav;
}

Sound fromWav(const QByteArray& wav) {
    constexpr int rateOffset = 24, dataHeaderSize = 8;
    const qsizetype data = wav.indexOf("data");
    // Also covers a missing "data", found at -1, and ensures that the four bytes of the rate
    // exist.
    if (!wav.startsWith("RIFF") || data < rateOffset + 4)
        throw Error("not a WAV sound");
    Sound sound{qFromLittleEndian<qint32>(wav.constData() + rateOffset)};
    // Reads to the end of the bytes whatever length the header gives, and drops an odd last byte.
    for (auto at = data + dataHeaderSize; at + bytesPerSample <= wav.size(); at += bytesPerSample)
        sound.samples.push_back(qFromLittleEndian<qint16>(wav.constData() + at) / fullScale);
    return sound;
}

} // namespace

void Sound::extendTo(double seconds) {
    samples.resize(std::max(samples.size(), size_t(std::ceil(seconds * rate))));
}

// Resamples by linear interpolation. At 22050 into 44100 the step is 0.5, so output sample 3 lies
// halfway between input samples 1 and 2. The time must not be negative.
void Sound::mix(const Sound& other, double atSeconds, float gain) {
    const auto first = size_t(atSeconds * rate);
    const double step = double(other.rate) / rate;
    const auto count = size_t(other.samples.size() / step);
    samples.resize(std::max(samples.size(), first + count));
    for (size_t i = 0; i < count; ++i) {
        const double position = i * step;
        const auto before = size_t(position);
        // The last sample has no successor and is blended with itself.
        const size_t after = std::min(before + 1, other.samples.size() - 1);
        samples[first + i] +=
            gain * std::lerp(other.samples[before], other.samples[after], float(position - before));
    }
}

void Sound::normalize(float peak) {
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by and would divide by zero.
    if (loudest == 0)
        return;
    for (float& sample : samples)
        sample *= peak / loudest;
}

Sound readSound(const QString& file) {
    return file.endsWith(".mp3") ? fromMp3(readFile(file)) : fromWav(readFile(file));
}

void writeSound(const Sound& sound, const QString& file, int mp3KilobitsPerSecond) {
    writeFile(file, file.endsWith(".mp3") ? toMp3(sound, mp3KilobitsPerSecond) : toWav(sound));
}

} // namespace varnel::media
