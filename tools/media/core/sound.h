#pragma once

#include <QString>

#include <vector>

namespace varnel::media {

/// Mono samples between -1 and 1.
struct Sound {
    int rate = 44100; ///< Samples per second.
    std::vector<float> samples = {};

    double seconds() const { return double(samples.size()) / rate; }

    /// Makes the sound at least this long, with silence.
    void extendTo(double seconds);
    /// Adds another sound of any rate on top of this one, growing this one if need be.
    void mix(const Sound& other, double atSeconds, float gain = 1);
    /// Scales the sound so that its loudest sample has this size.
    void normalize(float peak);
};

/// Both work on 16-bit mono ".wav" files and on ".mp3" files, told apart by the name.
Sound readSound(const QString& file);
void writeSound(const Sound& sound, const QString& file, int mp3KilobitsPerSecond = 48);

} // namespace varnel::media
