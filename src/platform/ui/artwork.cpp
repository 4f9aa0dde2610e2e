#include "platform/ui/artwork.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include <span>

namespace varnel {
namespace {

constexpr qsizetype cacheBytes = 24 * 1024 * 1024;

QString fileOf(const QString& path) {
    return ":/art/" + path + ".svg";
}

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.sizeInBytes()) / sizeof(QRgb)};
}

void multiply(QImage& image, const QColor& tint) {
    const QRgb by = qPremultiply(tint.rgba());
    for (QRgb& pixel : pixelsOf(image))
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                      qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
}

QImage draw(const QString& path, QSize size, const QColor& tint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer(fileOf(path)).render(&painter);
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
    if (!known.contains(path))
        known.insert(path, QSvgRenderer(fileOf(path)).defaultSize());
    return known.value(path);
}

QImage artwork::render(const QString& path, QSize size, const QColor& tint) {
    static QCache<QString, QImage> recent(cacheBytes);
    const QString key =
        QString("%1 %2 %3 %4").arg(path).arg(size.width()).arg(size.height()).arg(tint.rgba());
    if (const QImage* kept = recent.object(key))
        return *kept;
    const QImage image = draw(path, size, tint);
    recent.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace varnel
