#pragma once

#include "platform/scene/node.h"

#include <QImage>
#include <QMargins>

namespace varnel {

/// The drawing of an image, as pixels that code can look at.
struct Sprite {
    /// What the node shows now: its `source`, and its borders if it is a SlicedPicture.
    static Sprite of(const Node& image);

    QString source;   ///< Empty when the node shows no drawing.
    QImage pixels;    ///< At the drawing's own size; null when it cannot be read.
    QMargins borders; ///< The edges that are not stretched.
};

/// Switches the drawing of a Picture alone. The node, its components and its children go on.
void setDrawn(const Node& picture, bool isDrawn);

} // namespace varnel
