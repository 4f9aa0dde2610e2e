/*
 * Paints a slide as a stack of layers. The constructor renders the scenery, heading ribbon,
 * caption card and pictures once; each frame then starts from a copy of the scenery and draws the
 * moving things and the finished layers over it. Positions are computed from the given times
 * alone, so frames can be drawn in any order. Sizes and places are fixed in pixels of the video.
 */
#include "media/core/slide_painter.h"

#include "media/core/picture.h"

#include <QEasingCurve>
#include <QPainter>
#include <QTextDocument>

#include <array>
#include <cmath>

namespace varnel::media {

namespace {

const QColor ink(0x1F2A44), sky(0x5EC2F2), haze(0xDFF4FF), paper(0xFFFDF7);
const QColor shadow(31, 42, 68, 45);
constexpr int shadowDrop = 6;
// From top to bottom the ribbon takes 26 to 96, a full-height drawing 109 to 359 and the card 372
// to 508, with its shadow ending at 514 of 540. The bobbing of the pictures has to fit into the
// gaps.
constexpr QSize cardSize(840, 136), ribbonSize(840, 70);
constexpr int ribbonTop = 26, cardTop = 372, pictureMiddle = 234;
constexpr int pictureSide = 184, pictureGap = 22, drawingHeight = 250;
constexpr double entranceSeconds = 0.4, entranceStaggerSeconds = 0.12;

/// A transparent picture, with room for a shadow, drawn by the given function.
QImage layer(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size + QSize(0, shadowDrop), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter);
    // Painting ends before the image is handed over.
    painter.end();
    return image;
}

// Expects a painter without a pen, as layer() sets it up; otherwise both shapes would get an
// outline.
void drawPlate(QPainter& painter, const QRectF& box, const QColor& color, double radius) {
    painter.setBrush(shadow);
    painter.drawRoundedRect(box.translated(0, shadowDrop), radius, radius);
    painter.setBrush(color);
    painter.drawRoundedRect(box, radius, radius);
}

QImage drawScenery() {
    const QImage scenery = layer(videoSize, [](QPainter& painter) {
        QLinearGradient air(0, 0, 0, videoSize.height() * 0.8);
        air.setStops({{0, sky}, {1, haze}});
        painter.fillRect(QRect({}, videoSize), air);
        painter.setBrush(QColor(0xA5DE8B));
        painter.drawEllipse(QPoint(160, 560), 430, 190);
        painter.drawEllipse(QPoint(860, 570), 400, 220);
        painter.setBrush(QColor(0x6CC46A));
        painter.drawEllipse(QPoint(420, 660), 700, 200);
    });
    // Cuts off the rows that layer() adds for a shadow, 546 back to 540, and drops the
    // transparency that a background does not need.
    return scenery.copy({{}, videoSize}).convertToFormat(QImage::Format_RGB32);
}

QImage drawRibbon(const QString& heading, const QColor& accent) {
    // A null image has no width and draws nothing, so frame() needs no special case for it.
    if (heading.isEmpty())
        return {};
    return layer(ribbonSize, [&](QPainter& painter) {
        QFont font("Quicksand");
        font.setBold(true);
        font.setPixelSize(38);
        const int height = ribbonSize.height();
        // The extra height leaves half of it on each side for the round ends: 300 pixels of text
        // make a ribbon 370 wide.
        const int width = QFontMetrics(font).horizontalAdvance(heading) + height;
        const QRect box((ribbonSize.width() - width) / 2, 0, width, height);
        drawPlate(painter, box, accent, height / 2.0);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, heading);
    });
}

QString highlighted(const QString& caption, const QColor& accent) {
    QString html;
    bool inside = false;
    // Runs alternate between plain and highlighted: "a *b* c" splits into "a ", "b" and " c", and
    // only "b" is coloured. Escaping comes first so that the tags added here survive it.
    for (const QString& run : caption.toHtmlEscaped().split('*')) {
        // Filling both places in one call keeps a "%1" within the caption from being taken for a
        // placeholder.
        html += inside ? QString("<b style='color:%1'>%2</b>").arg(accent.name(), run) : run;
        inside = !inside;
    }
    return QString("<div align='center' style='color:%1'>%2</div>").arg(ink.name(), html);
}

QImage drawCard(const QString& caption, const QColor& accent) {
    if (caption.isEmpty())
        return {};
    return layer(cardSize, [&](QPainter& painter) {
        constexpr int margin = 28, largestType = 48, smallestType = 24;
        drawPlate(painter, QRect({}, cardSize), paper, margin);
        QTextDocument text;
        text.setHtml(highlighted(caption, accent));
        text.setTextWidth(cardSize.width() - 2 * margin);
        QFont font("Andika");
        // Takes the largest type whose wrapped lines fit the card, trying 48, 46 and so on. If
        // none fits, the size stays at 24.
        for (int pixels = largestType; pixels >= smallestType; pixels -= 2) {
            font.setPixelSize(pixels);
            text.setDefaultFont(font);
            if (text.size().height() <= cardSize.height())
                break;
        }
        // Centres the text vertically: a height of 100 on the card of 136 starts at 18.
        painter.translate(margin, (cardSize.height() - text.size().height()) / 2);
        text.drawContents(&painter);
    });
}

void drawClouds(QPainter& painter, double seconds) {
    struct Cloud {
        double x, y, radius, pixelsPerSecond;
    };
    constexpr std::array clouds{Cloud{210, 110, 30, 9}, Cloud{600, 190, 20, 5},
                                Cloud{930, 80, 36, 12}};
    constexpr double offScreen = 100;
    painter.setBrush(QColor(0xF4FBFF));
    for (const auto& [x, y, r, speed] : clouds) {
        // A lap runs from 100 pixels left of the picture to 100 right of it. The widest cloud
        // reaches 2.4 * 36 = 86 pixels from its middle, so it jumps back unseen.
        const double lap = videoSize.width() + 2 * offScreen;
        // The x in the table counts from the start of the lap: 210 appears at 110 when the video
        // begins.
        const QPointF at(std::fmod(x + speed * seconds, lap) - offScreen, y);
        painter.drawRoundedRect(QRectF(at.x() - 2.4 * r, y, 4.8 * r, 1.2 * r), 0.6 * r, 0.6 * r);
        painter.drawEllipse(at + QPointF(-0.7 * r, 0), r, r);
        painter.drawEllipse(at + QPointF(0.7 * r, 0.2 * r), 0.8 * r, 0.8 * r);
    }
}

void drawConfetti(QPainter& painter, double seconds) {
    constexpr std::array<QRgb, 5> colors{0xFFC531, 0xFF6B6B, 0x7B3FE4, 0x1E8E3E, 0xFFFFFF};
    constexpr int pieces = 60;
    for (int i = 0; i < pieces; ++i) {
        // Multiples of large primes scatter the pieces the same way in every build.
        const double fallen = i * 7919 + seconds * (70 + i * 37 % 60);
        // Saving and restoring keeps the shift and rotation of one piece from adding to the next.
        painter.save();
        painter.translate(i * 6007 % videoSize.width() + 14 * std::sin(2 * seconds + i),
                          std::fmod(fallen, videoSize.height() + 20) - 10);
        painter.rotate(fallen);
        painter.fillRect(QRectF(-7, -4, 14, 8), QColor(colors[i % colors.size()]));
        painter.restore();
    }
}

double entrance(double seconds, QEasingCurve::Type curve) {
    // The curve limits its progress to 0 to 1, so times before the start give 0 and times after
    // the end give 1.
    return QEasingCurve(curve).valueForProgress(seconds / entranceSeconds);
}

void drawCentred(QPainter& painter, const QImage& image, int top) {
    painter.drawImage((videoSize.width() - image.width()) / 2, top, image);
}

} // namespace

SlidePainter::SlidePainter(const Slide& slide, const QByteArray& drawing, const Video& video)
    : confetti(video.confetti), scenery(drawScenery()),
      ribbon(drawRibbon(slide.heading, video.accent)), card(drawCard(slide.caption, video.accent)) {
    // A drawing takes the place of the emoji, which are then not looked at.
    if (!drawing.isEmpty()) {
        pictures.push_back(drawSvg(drawing, {cardSize.width(), drawingHeight}));
        return;
    }
    const QStringList emoji = slide.picture.split(' ', Qt::SkipEmptyParts);
    for (const QString& one : emoji) {
        // Shares the card's width: three emoji get 840 / 3 - 22 = 258 pixels each. An empty list
        // never reaches this division.
        const int room = cardSize.width() / int(emoji.size()) - pictureGap;
        pictures.push_back(drawEmoji(one, {room, pictureSide}));
    }
}

void SlidePainter::drawPictures(QPainter& painter, double slideSeconds) const {
    constexpr double bobPixels = 6, bobRadiansPerSecond = 2.6;
    // The added gap makes up for the one counted after the last picture. Two pictures of 184 start
    // at 491 - 206 = 285, which centres their 390 pixels in 960.
    double left = (videoSize.width() + pictureGap) / 2.0;
    for (const QImage& picture : pictures)
        left -= (picture.width() + pictureGap) / 2.0;

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; const QImage& picture : pictures) {
        // Adding the index puts neighbours out of step with each other.
        const double bob = bobPixels * std::sin(bobRadiansPerSecond * slideSeconds + i);
        const double scale =
            entrance(slideSeconds - i * entranceStaggerSeconds, QEasingCurve::OutBack);
        QRectF box({}, QSizeF(picture.size()) * scale);
        // Growing about the centre, and advancing by the full width below, keeps the neighbours in
        // place during an entrance.
        box.moveCenter({left + picture.width() / 2.0, pictureMiddle + bob});
        painter.drawImage(box, picture);
        left += picture.width() + pictureGap;
        ++i;
    }
}

QImage SlidePainter::frame(double videoSeconds, double slideSeconds) const {
    // Painting detaches this copy, so the stored scenery stays unchanged for the next frame.
    QImage image = scenery;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Video time keeps the clouds from jumping when the slide changes.
    drawClouds(painter, videoSeconds);
    if (confetti)
        drawConfetti(painter, videoSeconds);
    drawPictures(painter, slideSeconds);
    drawCentred(painter, ribbon, ribbonTop);
    const double shown = entrance(slideSeconds, QEasingCurve::OutCubic);
    // Set last, so that only the card fades. It also rises 30 pixels, from 402 to 372.
    painter.setOpacity(shown);
    drawCentred(painter, card, cardTop + int((1 - shown) * 30));
    painter.end();
    return image;
}

QImage SlidePainter::poster() const {
    // At 2 seconds the entrances are over; the third picture, for instance, is full size from 0.64
    // s.
    constexpr double zoom = 1.3, settledSeconds = 2;
    QImage image = scenery;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    drawClouds(painter, 0);
    // Read from the last step to the first: the pictures' middle moves to the origin, is enlarged
    // there and lands in the centre of the image. The clouds are drawn before this and keep their
    // size.
    painter.translate(image.rect().center());
    painter.scale(zoom, zoom);
    painter.translate(-videoSize.width() / 2.0, -pictureMiddle);
    drawPictures(painter, settledSeconds);
    painter.end();
    return image;
}

} // namespace varnel::media
