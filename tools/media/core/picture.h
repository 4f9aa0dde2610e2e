#pragma once

#include "media/core/plan.h"

#include <QImage>

namespace varnel::media {

/// A square picture at `path` (".png", or ".jpg" with a background) of one or more emoji in a row.
Media addEmojiPicture(Plan& plan, const QString& path, const QString& emoji, int sidePixels = 256,
                      const QColor& background = Qt::transparent);

/// A picture at `path` of a drawing of the project, such as "art/map/sky.svg".
Media addDrawing(Plan& plan, const QString& path, const QString& svgPath, QSize size);

/// Emoji or an SVG drawing on a transparent ground, as large as fits `bounds`.
QImage drawEmoji(const QString& emoji, QSize bounds);
QImage drawSvg(const QByteArray& svg, QSize bounds);

void writePicture(const QImage& picture, const QString& file);

} // namespace varnel::media
