/*
 * Paints the nine slices of a drawing one by one into an image of the wanted size, stretching only
 * those between the corners.
 */
#include "platform/ui/sliced_picture.h"

#include "platform/scene/types.h"

#include <QPainter>

namespace varnel {
namespace {

/// One of the nine parts into which the borders cut an image.
QRect slice(QSize whole, QMargins borders, int column, int row) {
    // With borders of 10, a width of 100 is cut at 0, 10, 90 and 100.
    const std::array x{0, borders.left(), whole.width() - borders.right(), whole.width()};
    const std::array y{0, borders.top(), whole.height() - borders.bottom(), whole.height()};
    return {x.at(column), y.at(row), x.at(column + 1) - x.at(column), y.at(row + 1) - y.at(row)};
}

} // namespace

SCENE_TYPE(SlicedPicture)

QImage SlicedPicture::imageFor(QSizeF size) {
    const QImage drawing = Picture::imageFor({implicitWidth(), implicitHeight()});
    // Borders count in the drawing's own pixels, so they grow with its rendering: 200 pixels for
    // an implicit width of 100 turn 10 into 20.
    const double zoom = drawing.width() / implicitWidth();
    const QMargins edges = borders() * zoom;
    QImage image((size * zoom).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const int row : {0, 1, 2})
        for (const int column : {0, 1, 2})
            painter.drawImage(slice(image.size(), edges, column, row), drawing,
                              slice(drawing.size(), edges, column, row));
    return image;
}

} // namespace varnel
