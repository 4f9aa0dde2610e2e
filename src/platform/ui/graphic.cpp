/*
 * Rasterises a mesh of textured quads into an image and shows it through a child Picture. A late
 * update compares the node's rectangle with the one last drawn; when it differs, or a change
 * signal has cleared it, the mesh is built anew. Its vertices go from pivot units to the item's
 * pixels and then to the samples of an image twice as fine, which is filled triangle by triangle
 * and scaled down.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/node_data.h"
#include "platform/scene/scene_stack.h"
#include "platform/ui/artwork.h"
#include "platform/ui/picture.h"

// The software renderer draws no geometry of ours, so the mesh is turned into pixels here.

namespace varnel {
namespace {

constexpr double samplesPerPixel = 2; // Along each axis; it smooths the edges.

// For two edges from one corner this is twice the triangle's signed area; the sign tells the
// winding.
double cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// Takes the nearest pixel. The v axis points up and image rows run down, hence `1 - uv.y()`. The
// clamp matters at the far edge: a share of 1 in a width of 64 gives 64, which becomes 63.
QRgb sample(const QImage& texture, Vec2 uv) {
    const auto index = [](double share, int count) {
        return std::clamp(static_cast<int>(share * count), 0, count - 1);
    };
    return texture.pixel(index(uv.x(), texture.width()), index(1 - uv.y(), texture.height()));
}

/// The vertices are in the image's pixels. Where triangles overlap the stronger pixel stays, so a
/// translucent line shows no seams.
void fillTriangle(QImage& image, const QImage& texture, MeshVertex a, MeshVertex b, MeshVertex c) {
    // Dividing by the signed area cancels its sign, so either winding is filled. A triangle
    // without area is skipped, as it would divide by zero.
    const double area = cross(b.position - a.position, c.position - a.position);
    if (qFuzzyIsNull(area))
        return;
    // Lets a pixel centre on an edge shared by two triangles count as inside despite rounding, so
    // no gap opens between them.
    constexpr double edgeTolerance = -1e-9;
    const QRectF bounds = QPolygonF({a.position, b.position, c.position}).boundingRect();
    const QRect box = (bounds & QRectF(image.rect())).toAlignedRect() & image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            // Each weight is the share of the area opposite its corner. With a (0, 0), b (4, 0), c
            // (0, 4) and the centre (0.5, 0.5) they are 12/16, 2/16 and 2/16.
            const double ofA = cross(b.position - centre, c.position - centre) / area;
            const double ofB = cross(c.position - centre, a.position - centre) / area;
            const double ofC = 1 - ofA - ofB;
            if (std::min({ofA, ofB, ofC}) < edgeTolerance)
                continue;
            const QRgb pixel = sample(texture, a.uv * ofA + b.uv * ofB + c.uv * ofC);
            if (qAlpha(pixel) > qAlpha(image.pixel(x, y)))
                image.setPixel(x, y, pixel);
        }
}

QImage textureOf(const QString& path, const QColor& tint) {
    if (const QImage drawing = artwork::atNaturalSize(path, tint); !drawing.isNull())
        return drawing;
    // A single pixel serves every uv, so a mesh without a drawing comes out in the plain tint.
    QImage plain(1, 1, QImage::Format_ARGB32_Premultiplied);
    plain.fill(tint);
    return plain;
}

} // namespace

void Graphic::onCreate() {
    auto* picture = new Picture;
    picture->setZ(-1);
    drawing_ = Node(picture);
    drawing_.setParent(node());
    // Only forgets the drawn rectangle, so several changes before the next late update cost one
    // redraw.
    connect(this, &Graphic::changed, this, [this] { drawnFor_.reset(); });
}

void Graphic::onLateUpdate() {
    const QSizeF size = node().size();
    const Vec2 pivot = node().pivot();
    // A node of 100 by 40 with its pivot at (0.5, 0.5) gives the rectangle from (-50, -20) to (50,
    // 20).
    const QRectF area({-pivot.x() * size.width(), -pivot.y() * size.height()}, size);
    if (std::exchange(drawnFor_, area) != area)
        draw(buildMesh(area));
}

void Graphic::draw(Mesh quads) {
    QQuickItem& item = *node().item();
    auto& picture = static_cast<Picture&>(*drawing_.item());
    QPolygonF corners;
    for (MeshQuad& quad : quads)
        for (MeshVertex& vertex : quad)
            corners << (vertex.position = NodeData::of(item).toPixels(vertex.position));

    // A mesh may leave its node, but what lies more than a screen away is not drawn.
    const QSizeF screen = SceneStack::current().canvas().size();
    const QRectF reach = item.boundingRect() + QMarginsF(screen.width(), screen.height(),
                                                         screen.width(), screen.height());
    const QRect bounds = (corners.boundingRect() & reach).toAlignedRect();
    // Null pixels give the Picture no implicit size, so it shows nothing of the earlier mesh.
    if (bounds.isEmpty())
        return picture.setPixels({});

    QImage image(bounds.size() * samplesPerPixel, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage texture = textureOf(mainTexture(), color_);
    for (MeshQuad& quad : quads) {
        for (MeshVertex& vertex : quad)
            vertex.position = (vertex.position - bounds.topLeft()) * samplesPerPixel;
        fillTriangle(image, texture, quad[0], quad[1], quad[2]);
        fillTriangle(image, texture, quad[2], quad[3], quad[0]);
    }
    picture.setPixels(image.scaled(bounds.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setPosition(bounds.topLeft());
    picture.setSize(bounds.size());
}

} // namespace varnel
