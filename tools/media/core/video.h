#pragma once

#include "media/core/plan.h"

#include <QColor>

namespace varnel::media {

/// One card of a video, shown over moving scenery for as long as its narration takes.
struct Slide {
    QString heading;      ///< On a ribbon at the top; may be empty.
    QString picture;      ///< Emoji, separated by spaces, or a drawing such as "art/map/hero.svg".
    QString caption;      ///< Words between asterisks are highlighted: "She *is* ten."
    Media narration = {}; ///< May be empty.
    double pauseSeconds = 0.9;
};

struct Video {
    std::vector<Slide> slides;
    QColor accent = QColor(0x1E6FD9);
    Media music = {}; ///< Looped softly under the narration; may be empty.
    bool confetti = false;
};

/// An H.264 video with sound at `path`, which ends in ".mp4".
Media addVideo(Plan& plan, const QString& path, const Video& video);

/// A picture at `path` of the video's first slide, without its words.
Media addThumbnail(Plan& plan, const QString& path, const Video& video);

} // namespace varnel::media
