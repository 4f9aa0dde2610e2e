/*
 * Draws SVG files from the program's resources into images. A call to render looks in a cache
 * keyed by path, size, tint and recolouring; on a miss the file's text is recoloured, drawn,
 * tinted and stored. The cache and the table of natural sizes are statics without a lock, so calls
 * must not overlap between threads.
 */
#include "platform/ui/artwork.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <span>

namespace varnel {
namespace {

constexpr qsizetype cacheBytes = 24 * 1024 * 1024;

QString fileOf(const QString& path) {
    return ":/art/" + path + ".svg";
}

// Rows of 32-bit pixels have no padding, so one span covers the whole image; other depths would
// break this.
std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.sizeInBytes()) / sizeof(QRgb)};
}

// Both sides are premultiplied, so alpha scales the colours too: opaque red (255, 0, 0, 255) under
// half-transparent white (128 in all four channels) becomes (128, 0, 0, 128).
void multiply(QImage& image, const QColor& tint) {
    const QRgb by = qPremultiply(tint.rgba());
    for (QRgb& pixel : pixelsOf(image))
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                      qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
}

QByteArray recolored(const QString& path, const QVariantMap& recolor) {
    QFile file(fileOf(path));
    QByteArray svg = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    for (const auto& [from, to] : recolor.asKeyValueRange())
        svg.replace(from.toLatin1(), to.toByteArray());
    return svg;
}

QImage draw(const QString& path, QSize size, const QColor& tint, const QVariantMap& recolor) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are touched directly.
        QPainter painter(&image);
        QSvgRenderer(recolored(path, recolor)).render(&painter);
    }
    if (tint != Qt::white)
        multiply(image, tint);
    // The renderer copies an opaque picture without blending, and skips whatever it hides.
    if (std::ranges::all_of(pixelsOf(image), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

QSizeF artwork::naturalSize(const QString& path) {
    static QHash<QString, QSizeF> known;
    // A path without a drawing is remembered too, with its invalid size, so the file is looked for
    // once.
    if (!known.contains(path))
        known.insert(path, QSvgRenderer(fileOf(path)).defaultSize());
    return known.value(path);
}

QImage artwork::atNaturalSize(const QString& path, const QColor& tint) {
    const QSize size = QFile::exists(fileOf(path)) ? naturalSize(path).toSize() : QSize();
    return size.isEmpty() ? QImage() : render(path, size, tint);
}

QImage artwork::render(const QString& path, QSize size, const QColor& tint,
                       const QVariantMap& recolor) {
    static QCache<QString, QImage> recent(cacheBytes);
    QString key =
        QString("%1 %2 %3 %4").arg(path).arg(size.width()).arg(size.height()).arg(tint.rgba());
    for (const auto& [from, to] : recolor.asKeyValueRange())
        key += from + to.toString();
    if (const QImage* kept = recent.object(key))
        return *kept;
    const QImage image = draw(path, size, tint, recolor);
    // The cache deletes at once an object that costs more than its whole limit, so the caller is
    // given `image`, not the stored copy.
    recent.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace varnel
