/*
 * Shows a drawing or given pixels as one textured node in the scene graph. Setters and size
 * changes only ask for an update; the paint step then works out where the picture lies, which part
 * is filled, and renders it as sharp as the current zoom needs. A flattened picture also keeps its
 * layer's texture at that sharpness.
 */
#include "platform/ui/picture.h"

#include "platform/scene/items.h"
#include "platform/scene/node_data.h"
#include "platform/scene/scene_stack.h"
#include "platform/scene/types.h"
#include "platform/ui/artwork.h"
#include "platform/ui/tiles.h"

#include <QSGImageNode>

namespace varnel {
namespace {
// Bounds each side by itself, so the image may lose its proportions; the paint step scales each
// axis separately and so restores them.
constexpr QSize largestRendering{4096, 4096};
}

SCENE_TYPE(Picture)

Picture::Picture() {
    // Without this flag Qt never calls `updatePaintNode`.
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &QQuickItem::update);
}

void Picture::setSource(const QString& path) {
    // The same path still counts as a change while pixels set by hand are shown in its place.
    if (path == source_ && pixels_.isNull())
        return;
    source_ = path;
    pixels_ = {};
    const QSizeF size = path.isEmpty() ? QSizeF() : artwork::naturalSize(path);
    // A missing drawing has the size -1 by -1; as zero it makes the paint step show nothing.
    setImplicitSize(std::max(0.0, size.width()), std::max(0.0, size.height()));
    emit changed();
}

void Picture::setPixels(const QImage& pixels) {
    source_.clear();
    pixels_ = pixels;
    setImplicitSize(pixels.width(), pixels.height());
    emit changed();
}

void Picture::setFlattened(bool flattened) {
    if (std::exchange(flattened_, flattened) == flattened)
        return;
    QObject* layer = qvariant_cast<QObject*>(property("layer"));
    layer->setProperty("smooth", true);
    layer->setProperty("enabled", flattened);
    fitLayer();
    drawLayerAgain();
    emit changed();
}

/// The software renderer draws a new layer only in the frame after the one that made it, and asks
/// for no such frame by itself.
void Picture::drawLayerAgain() {
    if (flattened_ && window())
        connect(window(), &QQuickWindow::afterFrameEnd, this, &QQuickItem::update,
                Qt::SingleShotConnection);
}

void Picture::fitLayer() {
    // Without a window there is no zoom to read; `itemChange` calls this again once the item
    // enters one.
    if (!flattened_ || !window())
        return;
    const QSize sharp = (size() * zoomAt(*this)).toSize().expandedTo({1, 1});
    qvariant_cast<QObject*>(property("layer"))->setProperty("textureSize", sharp);
}

// Device pixels per unit of the item: a screen ratio of 2, a canvas scale of 1.5 and a world scale
// of 0.5 give 1.5. The item must be in a window.
double Picture::zoomAt(QQuickItem& item) {
    const auto* world = enclosing<WorldItem>(&item);
    return item.window()->effectiveDevicePixelRatio() * SceneStack::current().canvas().scale() *
           (world ? world->scale() : 1);
}

// The zoom is read only while fitting a layer or painting, so items already drawn need this to
// take up a new one.
void Picture::redrawAllBelow(QQuickItem& root) {
    if (auto* picture = qobject_cast<Picture*>(&root))
        picture->fitLayer();
    if (qobject_cast<Picture*>(&root) || qobject_cast<Tiles*>(&root))
        root.update();
    for (QQuickItem* child : root.childItems())
        redrawAllBelow(*child);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        fitLayer();
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        fitLayer();
        drawLayerAgain();
    }
}

/// Where the whole picture lies; with Cover it reaches beyond the item.
QRectF Picture::drawnArea() const {
    QRectF area = boundingRect();
    if (fit_ != Stretch) {
        const auto mode = fit_ == Contain ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
        // A 200 by 100 picture in a 100 by 100 item becomes 100 by 50 with Contain, and 200 by 100
        // starting at x -50 with Cover.
        area.setSize(QSizeF(implicitWidth(), implicitHeight()).scaled(size(), mode));
        area.moveCenter(boundingRect().center());
    }
    return area;
}

QRectF Picture::filledArea() const {
    const double amount = std::clamp(fillAmount_, 0.0, 1.0);
    // Upwards, an amount of 0.25 of a height of 80 is the strip from y 60 to 80.
    return fillUpwards_ ? QRectF(0, height() * (1 - amount), width(), height() * amount)
                        : QRectF(0, 0, width() * amount, height());
}

QImage Picture::imageFor(QSizeF size) {
    if (!pixels_.isNull())
        return pixels_;
    const QSize sharp =
        (size * zoomAt(*this)).toSize().expandedTo({1, 1}).boundedTo(largestRendering);
    return artwork::render(source_, sharp, color_, recolor_);
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    const QRectF whole = drawnArea();
    const QRectF shown = whole & filledArea();
    if (implicitWidth() <= 0 || shown.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its old texture when it is given another.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, so the last key is forgotten to force an upload below.
        shownImageKey_ = 0;
    }
    const QImage image = imageFor(whole.size());
    // Copies of one image share their key, so a change of fill alone uploads nothing while the
    // artwork cache still holds the image.
    if (std::exchange(shownImageKey_, image.cacheKey()) != image.cacheKey())
        node->setTexture(window()->createTextureFromImage(image));

    // With Cover, a picture from x -50, 200 wide and 400 pixels across, shown from 0 to 100, takes
    // its pixels 100 to 300.
    const QTransform toImage =
        QTransform::fromScale(image.width() / whole.width(), image.height() / whole.height());
    node->setSourceRect(toImage.mapRect(shown.translated(-whole.topLeft())));
    node->setRect(shown);
    return node;
}

} // namespace varnel
