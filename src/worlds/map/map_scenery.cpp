/*
 * Reads a table of pictures once, then follows the camera: whenever the view changes, pictures
 * whose area comes into it are created and those whose area has left it are destroyed. The list of
 * pieces itself stays as it was read, so a piece can come and go many times.
 */
#include "worlds/map/map_scenery.h"

#include "platform/scene/camera.h"
#include "platform/storage/files.h"
#include "platform/ui/artwork.h"

namespace varnel {
namespace {

QRectF areaAround(Vec2 centre, QSizeF size) {
    return {centre - Vec2(size.width(), size.height()) / 2, size};
}

} // namespace

SCENE_TYPE(MapScenery)

void MapScenery::onCreate() {
    const QByteArray table = resources::read("content/map/scenery.tsv").value_or("");
    for (const QByteArray& line : table.split('\n')) {
        const QByteArrayList fields = line.split('\t');
        // This also passes over the empty entry after a final line break, and the only entry of a
        // table that could not be read.
        if (fields.size() != 3)
            continue;
        const QString source = "map/" + QString(fields[0]);
        const Vec2 centre(fields[1].toDouble(), fields[2].toDouble());
        pieces_.push_back(
            {source, areaAround(centre, artwork::naturalSize(source) / pixelsPerUnit), {}});
    }
}

void MapScenery::followView() {
    const QRectF view =
        areaAround(node().toLocal(camera->node().worldPosition()), camera->viewSize());
    if (std::exchange(view_, view) == view)
        return;
    for (int depth = 0; Piece & piece : pieces_) {
        const bool isInView = piece.area.intersects(view);
        if (isInView && !piece.picture)
            piece.picture = createPicture(piece, depth);
        else if (!isInView)
            std::exchange(piece.picture, {}).destroy();
        // Pieces out of view are counted too, so a picture that is created again gets the same z
        // as before.
        ++depth;
    }
}

// Only the last part of the path is looked up: if `drawings` gives "oak_snow" for "oak",
// "map/scenery/oak" becomes "map/scenery/oak_snow". A name without an entry stays as it is.
QString MapScenery::shownFor(const QString& drawn) const {
    const QString name = drawn.section('/', -1);
    return drawn.section('/', 0, -2) + '/' + drawings.value(name, name).toString();
}

Node MapScenery::createPicture(const Piece& piece, int depth) const {
    const Node picture =
        instantiate("SceneryPicture", node(),
                    {{"source", shownFor(piece.source)}, {"recolor", recolor}, {"z", depth}});
    picture.setPosition(piece.area.center());
    return picture;
}

} // namespace varnel
