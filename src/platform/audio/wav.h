#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace varnel {

/// Sound as numbers from -1 to 1, the channels of each moment side by side.
struct Pcm {
    std::vector<float> samples;
    int rate = 44100; ///< Hz
    int channels = 1;
};

/// The average of the channels.
Pcm toMono(Pcm sound);

/// A 16-bit PCM file with the plain 44-byte header.
QByteArray writeWav(const Pcm& sound);
/// Reads 16-bit PCM. Nothing for any other file, or one whose sizes do not fit its length.
std::optional<Pcm> readWav(const QByteArray& file);

} // namespace varnel
