#pragma once

#include "media/core/plan.h"

namespace varnel::media {

/// One sound of a track and the silence after it.
struct TrackPart {
    Media sound;
    double pauseSeconds = 0.6;
    bool timeToRepeat = false; ///< Lengthens the pause by the length of the sound.
};

/// Joins sounds into one at `path`, which ends in ".mp3" or ".wav".
Media addTrack(Plan& plan, const QString& path, const std::vector<TrackPart>& parts);

} // namespace varnel::media
