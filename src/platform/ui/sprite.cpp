/*
 * Reads a node's drawing into a Sprite, and shows or hides a drawing through its fill amount.
 */
#include "platform/ui/sprite.h"

#include "platform/ui/artwork.h"
#include "platform/ui/sliced_picture.h"

namespace varnel {

Sprite Sprite::of(const Node& image) {
    Sprite sprite;
    sprite.source = image.get("source").toString();
    sprite.pixels = artwork::atNaturalSize(sprite.source);
    // For any other item the borders stay zero.
    if (const auto* sliced = qobject_cast<SlicedPicture*>(image.item()))
        sprite.borders = sliced->borders();
    return sprite;
}

void setDrawn(const Node& picture, bool isDrawn) {
    picture.set("fillAmount", isDrawn ? 1.0 : 0.0);
}

} // namespace varnel
