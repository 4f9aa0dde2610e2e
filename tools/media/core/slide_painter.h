#pragma once

#include "media/core/video.h"

#include <QImage>

namespace varnel::media {

inline constexpr QSize videoSize(960, 540);

/// Draws the frames of one slide. What does not move is drawn once.
class SlidePainter {
public:
    /// `drawing` holds the SVG when the slide's picture names one.
    SlidePainter(const Slide& slide, const QByteArray& drawing, const Video& video);

    /// The scenery follows the video's time; the slide's entrance follows its own.
    QImage frame(double videoSeconds, double slideSeconds) const;

    /// The scenery and the pictures alone, enlarged.
    QImage poster() const;

private:
    void drawPictures(QPainter& painter, double slideSeconds) const;

    bool confetti;
    QImage scenery;
    QImage ribbon;
    QImage card;
    std::vector<QImage> pictures;
};

} // namespace varnel::media
