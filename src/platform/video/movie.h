#pragma once

#include "platform/time/routine.h"

#include <QString>

namespace varnel {

/// Plays a built-in video, by its path with its extension, on black over the whole screen, while
/// the music is silent. It ends with the video, at a tap, or at once if the video is missing.
///
///     co_await playMovie("ending.mp4");
Routine playMovie(QString path);

} // namespace varnel
