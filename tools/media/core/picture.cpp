/*
 * Draws emoji and SVG drawings and adds jobs to a plan that save them as pictures. The drawing
 * happens when a job runs: the picture is fitted to the bounds, centred on a ground of the exact
 * size and written out.
 */
#include "media/core/picture.h"

#include "media/core/files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace varnel::media {

namespace {

QImage blank(QSize size, const QColor& color = Qt::transparent) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage centredOn(QImage ground, const QImage& picture) {
    // A picture 230 pixels wide on a ground of 256 starts at 13. The painter is a temporary, so it
    // has finished before the ground is returned.
    QPainter(&ground).drawImage((ground.width() - picture.width()) / 2,
                                (ground.height() - picture.height()) / 2, picture);
    return ground;
}

} // namespace

QImage drawEmoji(const QString& emoji, QSize bounds) {
    // The font holds bitmaps of one size; scaling them ourselves is smoother than the painter's
    // way.
    constexpr int nativePixelSize = 109;
    QFont font("Noto Color Emoji");
    font.setPixelSize(nativePixelSize);
    const QFontMetrics metrics(font);
    QImage image = blank({metrics.horizontalAdvance(emoji), metrics.height()});
    // Text without any width gives a null image.
    if (image.isNull())
        throw Error("no picture for \"" + emoji + '"');
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(0, metrics.ascent(), emoji);
    painter.end();
    return image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage drawSvg(const QByteArray& svg, QSize bounds) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw Error("not an SVG drawing");
    // Rendered straight at its final size, so nothing is scaled afterwards: a 200x100 drawing in
    // 300x300 bounds becomes 300x150.
    QImage image = blank(renderer.defaultSize().scaled(bounds, Qt::KeepAspectRatio));
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void writePicture(const QImage& picture, const QString& file) {
    // The suffix of the file name selects the format.
    if (!picture.save(file))
        throw Error("cannot write " + file);
}

Media addEmojiPicture(Plan& plan, const QString& path, const QString& emoji, int sidePixels,
                      const QColor& background) {
    constexpr double filledShare = 0.9;
    const QSize size(sidePixels, sidePixels);
    // Captures copies, as the job runs after the arguments are gone.
    const auto draw = [=](const QString& file) {
        writePicture(centredOn(blank(size, background), drawEmoji(emoji, size * filledShare)),
                     file);
    };
    // The alpha in the colour's name tells transparent (#00000000) from black (#ff000000).
    return plan.add(
        {path,
         {"emoji 1", emoji, QString::number(sidePixels), background.name(QColor::HexArgb)},
         draw});
}

Media addDrawing(Plan& plan, const QString& path, const QString& svgPath, QSize size) {
    // Read while planning, so a missing drawing throws here and not in the build. Its fingerprint
    // goes into the job, so an edit shows even under the same path.
    const QByteArray svg = readFile(plan.projectFile(svgPath));
    const auto draw = [=](const QString& file) {
        writePicture(centredOn(blank(size), drawSvg(svg, size)), file);
    };
    const QString sizeText = QString("%1x%2").arg(size.width()).arg(size.height());
    return plan.add({path, {"drawing 1", fingerprint(svg), sizeText}, draw});
}

} // namespace varnel::media
