#pragma once

#include <QColor>
#include <QImage>

/// The drawings under art/, named by their path without ".svg".
namespace varnel::artwork {

/// The size the drawing declares; invalid when there is no such drawing.
QSizeF naturalSize(const QString& path);
/// The drawing stretched to `size` and multiplied by `tint`. Recent results are kept.
QImage render(const QString& path, QSize size, const QColor& tint = Qt::white);

} // namespace varnel::artwork
