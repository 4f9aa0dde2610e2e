#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace varnel {

/// Sound as numbers from -1 to 1, the channels of each moment side by side.
struct Pcm {
    std::vector<float> samples;
    int rate = 44100; ///< Hz
    int channels = 1;
};

/// Seconds.
double durationOf(const Pcm& sound);
/// The average of the channels.
Pcm toMono(Pcm sound);
/// One channel alone; the left one is 0.
Pcm channelOf(const Pcm& sound, int channel);
/// A mono sound at another rate.
Pcm resampled(Pcm mono, int rate);
/// Without the moments at either end in which no sample is louder than `threshold`.
Pcm trimmed(const Pcm& sound, float threshold);

inline constexpr int wavBytesPerSample = 2;
/// The header that `writeWav` writes before the samples.
inline constexpr int wavHeaderBytes = 44;

/// Adds ".wav" unless the name ends so already, in any letter case.
QString wavFileName(const QString& name);
/// A 16-bit PCM file with the plain 44-byte header, which also counts the samples that the caller
/// is going to append.
QByteArray writeWav(const Pcm& sound, qint64 samplesToFollow = 0);
/// Reads 16-bit PCM. Nothing for any other file, or one whose sizes do not fit its length.
std::optional<Pcm> readWav(const QByteArray& file);

} // namespace varnel
