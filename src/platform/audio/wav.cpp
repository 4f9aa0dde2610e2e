/*
 * Converts between 16-bit WAV bytes and floating-point samples, and reshapes such samples. Writing
 * emits a fixed header and then the samples. Reading looks for the format and data chunks wherever
 * they stand and returns nothing for a layout it does not handle. The remaining functions change
 * the channels, the rate or the ends and leave the caller's sound as it was.
 */
#include "platform/audio/wav.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varnel {
namespace {

constexpr qsizetype riffHeaderBytes = 12;
constexpr qsizetype chunkHeaderBytes = 8;
constexpr quint32 formatBytes = 16;
constexpr quint16 integerPcm = 1;
constexpr int bytesPerSample = wavBytesPerSample;
constexpr quint16 bitsPerSample = bytesPerSample * 8;
constexpr int highestRate = 384'000;
constexpr float fullScale = 32767;

// The type argument sets the width of the field in the file, so callers name it where the value
// has another type.
template <class Integer>
void put(QByteArray& bytes, Integer value) {
    const Integer stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// The caller must have made sure that the whole number lies inside `bytes`.
template <class Integer>
Integer numberAt(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<Integer>(bytes.data() + offset);
}

// Walks from chunk to chunk, each a four-letter id, a 32-bit size and a body. The result points
// into `file` and is valid only as long as its bytes. A chunk that claims more than is left ends
// the search, even if it is not the one wanted.
std::optional<QByteArrayView> findChunk(QByteArrayView file, QByteArrayView id) {
    for (qsizetype at = riffHeaderBytes; at + chunkHeaderBytes <= file.size();) {
        const qsizetype size = numberAt<quint32>(file, at + id.size());
        const qsizetype body = at + chunkHeaderBytes;
        if (size > file.size() - body)
            return std::nullopt;
        if (file.sliced(at).startsWith(id))
            return file.sliced(body, size);
        at = body + size + size % 2; // Chunks are padded to even lengths.
    }
    return std::nullopt;
}

} // namespace

double durationOf(const Pcm& sound) {
    return double(sound.samples.size()) / sound.channels / sound.rate;
}

Pcm toMono(Pcm sound) {
    if (sound.channels <= 1)
        return sound;
    // The division rounds down, which drops a last moment that lacks some channels and keeps the
    // loop inside the samples.
    std::vector<float> mono(sound.samples.size() / sound.channels);
    auto moment = sound.samples.cbegin();
    for (float& sample : mono) {
        sample = std::accumulate(moment, moment + sound.channels, 0.0F) / float(sound.channels);
        moment += sound.channels;
    }
    return {std::move(mono), sound.rate, 1};
}

Pcm channelOf(const Pcm& sound, int channel) {
    Pcm one{{}, sound.rate, 1};
    for (std::size_t at = channel; at < sound.samples.size(); at += sound.channels)
        one.samples.push_back(sound.samples[at]);
    return one;
}

/// Each new sample is a mean of its neighbours, weighted by a triangle. The triangle widens as the
/// rate drops, which keeps tones too high for the new rate from folding into the voice.
Pcm resampled(Pcm mono, int rate) {
    if (mono.rate == rate)
        return mono;
    const double step = double(mono.rate) / rate;
    // Going up, the triangle reaches one sample to each side, which is linear interpolation: from
    // 22050 to 44100 Hz, new sample 1 lies at 0.5 and is the mean of samples 0 and 1. Going down
    // from 88200 Hz it reaches two, with weights 1, 2, 1.
    const double reach = std::max(1.0, step);
    const qint64 count = std::ssize(mono.samples);
    // count has 64 bits, as the product outgrows 32 within seconds of sound.
    std::vector<float> converted(count * rate / mono.rate);
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const double centre = double(i) * step;
        const qint64 first = std::max<qint64>(0, qint64(std::ceil(centre - reach)));
        const qint64 last = std::min(count - 1, qint64(centre + reach));
        double sum = 0;
        double weights = 0;
        for (qint64 at = first; at <= last; ++at) {
            const double weight = reach - std::abs(double(at) - centre);
            sum += weight * mono.samples[at];
            weights += weight;
        }
        // Dividing by the weights really used keeps the level at both ends, where neighbours are
        // missing.
        converted[i] = float(sum / weights);
    }
    return {std::move(converted), rate, 1};
}

Pcm trimmed(const Pcm& sound, float threshold) {
    const auto isAudible = [threshold](float sample) { return std::abs(sample) > threshold; };
    const auto& all = sound.samples;
    auto first = std::find_if(all.begin(), all.end(), isAudible);
    if (first == all.end())
        return {{}, sound.rate, sound.channels};
    auto end = std::find_if(all.rbegin(), all.rend(), isAudible).base();
    // Both ends move outwards to whole moments, or the channels would swap: in stereo, a first
    // audible sample 5 becomes 4.
    first -= (first - all.begin()) % sound.channels;
    end += (all.end() - end) % sound.channels;
    return {{first, end}, sound.rate, sound.channels};
}

QString wavFileName(const QString& name) {
    return name.endsWith(".wav", Qt::CaseInsensitive) ? name : name + ".wav";
}

QByteArray writeWav(const Pcm& sound, qint64 samplesToFollow) {
    const auto dataBytes =
        static_cast<quint32>((std::ssize(sound.samples) + samplesToFollow) * bytesPerSample);
    QByteArray file = "RIFF";
    // Counts the bytes after this field: 1000 samples make 2000 data bytes and 2036 here.
    put<quint32>(file, 4 + chunkHeaderBytes + formatBytes + chunkHeaderBytes + dataBytes);
    file += "WAVEfmt ";
    put<quint32>(file, formatBytes);
    put<quint16>(file, integerPcm);
    put<quint16>(file, sound.channels);
    put<quint32>(file, sound.rate);
    // The header's own unsigned type: a file that was read may hold any rate and channel count.
    put<quint32>(file, quint32(sound.rate) * sound.channels * bytesPerSample);
    put<quint16>(file, sound.channels * bytesPerSample);
    put<quint16>(file, bitsPerSample);
    file += "data";
    put<quint32>(file, dataBytes);
    for (const float sample : sound.samples)
        put(file, static_cast<qint16>(std::clamp(sample, -1.0F, 1.0F) * fullScale));
    return file;
}

std::optional<Pcm> readWav(const QByteArray& file) {
    if (!file.startsWith("RIFF") || file.mid(chunkHeaderBytes, 4) != "WAVE")
        return std::nullopt;
    const auto format = findChunk(file, "fmt ");
    const auto data = findChunk(file, "data");
    if (!format || !data || format->size() < formatBytes)
        return std::nullopt;

    Pcm sound;
    sound.channels = numberAt<quint16>(*format, 2);
    // Read as signed, so that a rate of 2^31 or more turns negative and is refused.
    sound.rate = numberAt<qint32>(*format, 4);
    if (numberAt<quint16>(*format, 0) != integerPcm ||
        numberAt<quint16>(*format, 14) != bitsPerSample || sound.channels == 0 || sound.rate <= 0 ||
        sound.rate > highestRate)
        return std::nullopt;

    sound.samples.reserve(data->size() / bytesPerSample);
    // Dividing by 32768 takes the lowest value, -32768, to exactly -1. An odd last byte is left
    // out.
    for (qsizetype at = 0; at + bytesPerSample <= data->size(); at += bytesPerSample)
        sound.samples.push_back(numberAt<qint16>(*data, at) / (fullScale + 1));
    return sound;
}

} // namespace varnel
