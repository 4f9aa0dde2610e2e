#pragma once

// How long and how loud a sound is, as a clip holds it or a recording of the speaker hears it.

#include <QString>

#include <span>
#include <vector>

namespace varnel {

inline constexpr int recordingRate = 44100; ///< Hz

/// The longest loud part of a sound: loud samples with no pause between them that is longer than
/// those between words.
struct Loudness {
    double seconds = 0;
    double rootMeanSquare = 0;
};

Loudness loudnessOf(std::span<const float> samples, int rate);
/// Whether the sound has been quiet for longer than a pause, so that its loud part has ended.
bool endsInSilence(std::span<const float> samples, int rate);
/// Raw 16-bit mono samples, as parec records them.
std::vector<float> samplesIn(const QString& file);

} // namespace varnel
