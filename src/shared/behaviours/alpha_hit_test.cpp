/*
 * Decides whether a press on an image lands on a visible pixel. The press is mapped from drawn
 * coordinates to a sprite pixel, one axis at a time, and that pixel's alpha gives the answer. The
 * base class keeps the sprite it read in onStart, while the derived one reads it anew before each
 * test and then shares the same path.
 */
#include "shared/behaviours/alpha_hit_test.h"

#include "platform/platform.h"

namespace varnel {
namespace {

/// Along one axis: the two borders are drawn at their own size and the rest is stretched.
int spriteIndex(double at, double drawn, int pixels, int nearBorder, int farBorder) {
    const int borders = nearBorder + farBorder;
    double index = at;
    // Counts back from the far edge. With 200 drawn, 100 pixels and borders of 10, 195 maps to 95
    // and the middle, 100, to 10 + 90 / 180 * 80 = 50. The middle branch is reached only when
    // drawn exceeds both borders together, so it never divides by zero.
    if (at >= nearBorder && at >= drawn - farBorder)
        index = pixels - (drawn - at);
    else if (at >= nearBorder)
        index = nearBorder + (at - nearBorder) / (drawn - borders) * (pixels - borders);
    // A point on or past an edge still yields a valid index.
    return std::clamp(static_cast<int>(std::floor(index)), 0, pixels - 1);
}

} // namespace

SCENE_TYPE(clicaVazioUI)
SCENE_TYPE(clicaVazioUIv2)

QPoint spritePixelAt(Vec2 point, QSizeF size, QSize spriteSize, QMargins borders) {
    return {
        spriteIndex(point.x(), size.width(), spriteSize.width(), borders.left(), borders.right()),
        spriteIndex(point.y(), size.height(), spriteSize.height(), borders.bottom(),
                    borders.top())};
}

void clicaVazioUI::onStart() {
    _sprite = Sprite::of(node());
    // Without borders the whole sprite is mapped as evenly stretched.
    _sprite.borders = {};
}

bool clicaVazioUI::hits(Vec2 point, QSizeF size) {
    if (_sprite.source.isEmpty())
        return true;
    const QImage& pixels = _sprite.pixels;
    if (pixels.isNull()) {
        // Sets the flag as it tests it, so further presses do not repeat the warning.
        if (!std::exchange(hasGivenUp_, true))
            logWarning("Mask texture not readable, set your sprite to Texture Type 'Advanced' and "
                       "check 'Read/Write Enabled'");
        destroy();
        return false;
    }
    const QPoint pixel = spritePixelAt(point, size, pixels.size(), _sprite.borders);
    // QImage counts rows from the top, the mapped pixel from the bottom.
    return qAlpha(pixels.pixel(pixel.x(), pixels.height() - 1 - pixel.y())) > 0;
}

bool clicaVazioUIv2::hits(Vec2 point, QSizeF size) {
    _sprite = Sprite::of(node());
    return clicaVazioUI::hits(point, size);
}

} // namespace varnel
