/*
 * Draws each part as a piece of one texture under a transform node of its own, so that movement
 * changes only matrices and a new skin alone rebuilds the nodes. The setters store their values
 * and ask for an update; updatePaintNode() then brings the scene graph in line. Nodes and
 * `places_` both follow the order of `parts_`, which is what pairs them.
 */
#include "platform/animation/skeleton_item.h"

#include "platform/ui/artwork.h"

#include <QSGImageNode>

namespace varnel {

namespace {

/// Owns the one texture that all parts are cut from.
/// It is a transform node because the software renderer forgets where a plain one stands.
struct SkinNode : QSGTransformNode {
    // Image nodes do not own their texture by default, so it lives and goes with this root.
    std::unique_ptr<QSGTexture> texture;
};

} // namespace

SkeletonItem::SkeletonItem(QQuickItem& parent, const Skeleton& rig)
    : QQuickItem(&parent), sheet_(rig.sheet), parts_(rig.parts),
      places_(rig.placeParts(rig.restPose())) {
    // Without this flag Qt Quick never calls updatePaintNode().
    setFlag(ItemHasContents);
}

void SkeletonItem::setSkin(const QString& path, double sharpness) {
    skin_ = path.isEmpty() ? QImage() : artwork::render(path, (sheet_ * sharpness).toSize());
    skinIsNew_ = true;
    update();
}

void SkeletonItem::setPlaces(QList<QTransform> places) {
    places_ = std::move(places);
    update();
}

QSGNode* SkeletonItem::createParts() const {
    auto* root = new SkinNode;
    root->texture.reset(window()->createTextureFromImage(skin_));
    // Taken from the real image, whose size was rounded. A sheet 200 wide rendered 300 wide gives
    // 1.5, so a part 40 wide is cut 60 wide.
    const QTransform toSkin =
        QTransform::fromScale(skin_.width() / sheet_.width(), skin_.height() / sheet_.height());
    for (const Skeleton::Part& part : parts_) {
        QSGImageNode* image = window()->createImageNode();
        image->setTexture(root->texture.get());
        image->setFiltering(QSGTexture::Linear);
        image->setSourceRect(toSkin.mapRect(part.area));
        // The target stays in sheet pixels, so the matrices do not depend on the sharpness.
        image->setRect(part.area);
        auto* place = new QSGTransformNode;
        place->appendChildNode(image);
        root->appendChildNode(place);
    }
    return root;
}

QSGNode* SkeletonItem::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
    // The old nodes show the earlier image, so they are deleted, and the null root leads to
    // createParts() below.
    if (std::exchange(skinIsNew_, false))
        delete std::exchange(root, nullptr);
    if (skin_.isNull())
        return nullptr;
    if (!root)
        root = createParts();

    QSGNode* part = root->firstChild();
    for (const QTransform& place : std::as_const(places_)) {
        static_cast<QSGTransformNode*>(part)->setMatrix(QMatrix4x4(place));
        part = part->nextSibling();
    }
    return root;
}

} // namespace varnel
