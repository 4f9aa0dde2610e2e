/*
 * Measures a sound by its samples: it finds the longest loud stretch, gives its length and root
 * mean square, and tells whether the sound has ended. A gap of up to half a second, 22050 samples
 * at 44100 Hz, still belongs to a stretch and counts in both measures.
 */
#include "support/loudness.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace varnel {
namespace {

/// Softer samples are silence, as in the pauses of a clip.
constexpr float whisper = 0.02f;
/// Longer than the pauses between words, shorter than that between a tap's sound and the sentence
/// that follows it.
constexpr double longestPauseSeconds = 0.5;

bool isLoud(float sample) {
    return std::abs(sample) > whisper;
}

} // namespace

Loudness loudnessOf(std::span<const float> samples, int rate) {
    const auto longestPause = std::ptrdiff_t(longestPauseSeconds * rate);
    std::span<const float> longest;
    for (auto first = std::find_if(samples.begin(), samples.end(), isLoud);
         first != samples.end();) {
        auto last = first;
        // last is one past the latest loud sample, so next - last is the number of quiet ones
        // between. The first search finds first itself, which moves last on and keeps the outer
        // loop advancing.
        for (auto next = std::find_if(first, samples.end(), isLoud);
             next != samples.end() && next - last <= longestPause;
             next = std::find_if(next + 1, samples.end(), isLoud))
            last = next + 1;
        if (last - first > std::ssize(longest))
            longest = std::span(first, last);
        first = std::find_if(last, samples.end(), isLoud);
    }
    // Without a loud sample the mean below would divide by zero.
    if (longest.empty())
        return {};
    double sum = 0;
    for (const float sample : longest)
        sum += double(sample) * sample;
    return {double(longest.size()) / rate, std::sqrt(sum / double(longest.size()))};
}

bool endsInSilence(std::span<const float> samples, int rate) {
    const auto longestPause = std::size_t(longestPauseSeconds * rate);
    // Compared first, because last() needs at least that many samples.
    return samples.size() > longestPause &&
           std::ranges::none_of(samples.last(longestPause), isLoud);
}

std::vector<float> samplesIn(const QString& file) {
    QFile raw(file);
    const QByteArray bytes = raw.open(QFile::ReadOnly) ? raw.readAll() : QByteArray();
    // Two bytes make a sample; an odd last byte is dropped, and an unreadable file gives an empty
    // result.
    std::vector<float> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(qFromLittleEndian<qint16>(bytes.constData() + 2 * i)) / INT16_MAX;
    return samples;
}

} // namespace varnel
