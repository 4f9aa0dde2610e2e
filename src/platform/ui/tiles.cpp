#include "platform/ui/tiles.h"

#include "platform/scene/types.h"
#include "platform/ui/artwork.h"
#include "platform/ui/picture.h"

#include <QSGImageNode>

namespace varnel {

namespace {

/// Owns the texture that its children, the copies, share.
/// It is a transform node because the software renderer forgets where a plain one stands.
struct PatternNode : QSGTransformNode {
    QString source;
    std::unique_ptr<QSGTexture> texture;
};

/// The software renderer cuts opaque pictures out of what lies behind them, and drawing around such
/// holes costs far more than it saves. So even an opaque tile is given an alpha channel.
QImage blended(const QString& source, QSize size) {
    QImage tile = artwork::render(source, size);
    if (!tile.hasAlphaChannel())
        tile.convertTo(QImage::Format_ARGB32_Premultiplied);
    return tile;
}

/// Where the copy that holds the item's edge begins, counted from that edge.
double firstEdge(double shift, double period) {
    return std::floor(shift / period) * period - shift;
}

} // namespace

SCENE_TYPE(Tiles)

Tiles::Tiles() {
    setFlag(ItemHasContents);
    connect(this, &Tiles::changed, this, &QQuickItem::update);
}

void Tiles::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* Tiles::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    std::unique_ptr<PatternNode> pattern(static_cast<PatternNode*>(oldNode));
    const QSizeF tile = (artwork::naturalSize(source_) * tileScale_).toSize();
    const QSize sharp = (tile * Picture::zoomAt(*this)).toSize();
    if (sharp.isEmpty())
        return nullptr;
    if (!pattern || pattern->source != source_ || pattern->texture->textureSize() != sharp) {
        pattern = std::make_unique<PatternNode>();
        pattern->source = source_;
        pattern->texture.reset(window()->createTextureFromImage(blended(source_, sharp)));
    }
    while (QSGNode* copy = pattern->firstChild())
        delete copy;

    // On whole pixels a copy is drawn without resampling.
    const QPoint shift = shift_.toPoint();
    const QRectF area(QPointF(), size().toSize());
    const QTransform toTexture =
        QTransform::fromScale(sharp.width() / tile.width(), sharp.height() / tile.height());
    for (double y = firstEdge(shift.y(), tile.height()); y < area.height(); y += tile.height())
        for (double x = firstEdge(shift.x(), tile.width()); x < area.width(); x += tile.width()) {
            const QRectF shown = QRectF(QPointF(x, y), tile) & area;
            QSGImageNode* copy = window()->createImageNode();
            copy->setTexture(pattern->texture.get());
            copy->setSourceRect(toTexture.mapRect(shown.translated(-x, -y)));
            copy->setRect(shown);
            pattern->appendChildNode(copy);
        }
    return pattern.release();
}

} // namespace varnel
