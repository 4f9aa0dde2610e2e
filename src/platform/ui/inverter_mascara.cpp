/*
 * Cuts the parent Picture's drawing out of this picture's own pixels. It redraws whenever it moves
 * against the mask or the mask changes, and rebuilds those connections when it gets another
 * parent.
 */
#include "platform/ui/inverter_mascara.h"

#include "platform/scene/types.h"
#include "platform/ui/artwork.h"

#include <QPainter>

namespace varnel {

SCENE_TYPE(InverterMascara)

InverterMascara::InverterMascara() {
    connect(this, &QQuickItem::xChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::yChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::parentChanged, this, &InverterMascara::followMask);
}

void InverterMascara::followMask() {
    // The old parent may live on, so its signals must be cut off first.
    for (const QMetaObject::Connection& watcher : std::exchange(maskWatchers_, {}))
        disconnect(watcher);
    if (const auto* mask = qobject_cast<Picture*>(parentItem()))
        maskWatchers_ = {connect(mask, &Picture::changed, this, &QQuickItem::update),
                         connect(mask, &QQuickItem::widthChanged, this, &QQuickItem::update),
                         connect(mask, &QQuickItem::heightChanged, this, &QQuickItem::update)};
    update();
}

QImage InverterMascara::imageFor(QSizeF size) {
    const QImage whole = Picture::imageFor(size);
    const auto* mask = qobject_cast<Picture*>(parentItem());
    if (!mask || mask->source().isEmpty())
        return whole;

    const auto toPixels =
        QTransform::fromScale(whole.width() / size.width(), whole.height() / size.height());
    // At two pixels per unit, a mask starting at 30 over a picture drawn from 10 is cut from pixel
    // 40.
    const QRectF maskArea = mapRectFromItem(mask, mask->boundingRect());
    const QRect hole = toPixels.mapRect(maskArea.translated(-drawnArea().topLeft())).toRect();
    if (hole.isEmpty())
        return whole;

    // An opaque drawing comes without an alpha channel, which the cut needs.
    QImage cut = whole.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&cut);
    // Keeps each pixel by the share the mask leaves free: half-transparent mask, half the pixel.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(hole, artwork::render(mask->source(), hole.size()));
    return cut;
}

} // namespace varnel
