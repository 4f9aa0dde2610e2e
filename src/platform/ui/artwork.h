#pragma once

#include <QColor>
#include <QImage>
#include <QVariantMap>

/// The drawings under art/, named by their path without ".svg".
namespace varnel::artwork {

/// The size the drawing declares; invalid when there is no such drawing.
QSizeF naturalSize(const QString& path);
/// The drawing stretched to `size` and multiplied by `tint`. Recent results are kept.
/// `recolor` maps colours, spelled as the drawing spells them, to those to draw in their place.
QImage render(const QString& path, QSize size, const QColor& tint = Qt::white,
              const QVariantMap& recolor = {});
/// Null when there is no such drawing.
QImage atNaturalSize(const QString& path, const QColor& tint = Qt::white);

} // namespace varnel::artwork
